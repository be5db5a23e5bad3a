#!/usr/bin/env bash
# Installs the Debian 12 packages that building and running Parlomir need; with --tests also
# what the test suite needs, with --fuzz also the fuzzing tool chain.
# Only missing packages are installed; apt-get runs as root, through sudo otherwise.
# Every name below is a real package (dpkg-query never reports a virtual one as installed).
set -euo pipefail

# To build the program.
build_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  libespeak-ng-dev libpulse-dev libsoxr-dev libcurl4-openssl-dev libzip-dev libpugixml-dev
)
# To run it: the window system plugins, the voices, the sound preview's back-ends, LibreOffice
# for .doc documents and a font. The sound server itself is the desktop's (PipeWire or PulseAudio).
run_packages=(
  qt6-qpa-plugins espeak-ng-data
  gstreamer1.0-plugins-good gstreamer1.0-libav
  libreoffice-writer-nogui
  fonts-dejavu-core
)
# To run the tests: test libraries, a private sound server and its tools, a virtual screen,
# the espeak-ng and sox commands, xprop, and the checkers of the installed desktop files.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  pulseaudio pulseaudio-utils espeak-ng sox
  xvfb xauth x11-utils
  desktop-file-utils appstream
)
# Only for tests/fuzz/run.sh (libFuzzer with the sanitizers).
fuzz_packages=(clang libclang-rt-14-dev)

wanted=("${build_packages[@]}" "${run_packages[@]}")
case "${1:-}" in
  --tests) wanted+=("${test_packages[@]}") ;;
  --fuzz) wanted+=("${test_packages[@]}" "${fuzz_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
