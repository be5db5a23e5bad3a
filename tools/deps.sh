#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Parlomir need.
# Only missing packages are installed; apt-get runs as root, through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6svg6-dev qt6-qpa-plugins
  libespeak-ng-dev espeak-ng-data espeak-ng
  libpulse-dev pulseaudio pulseaudio-utils
  libsoxr-dev libcurl4-openssl-dev libzip-dev libpugixml-dev
  libreoffice-writer-nogui
  gstreamer1.0-plugins-good gstreamer1.0-libav
  fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth x11-utils sox
)

# Only for tests/fuzz/run.sh (libFuzzer with the sanitizers).
fuzz_packages=(clang libclang-rt-14-dev)

wanted=("${packages[@]}")
if [ "${1:-}" = "--tests" ]; then wanted+=("${test_packages[@]}"); fi
if [ "${1:-}" = "--fuzz" ]; then wanted+=("${test_packages[@]}" "${fuzz_packages[@]}"); fi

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
