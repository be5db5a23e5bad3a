#!/usr/bin/env bash
# Builds and runs the speech benchmarks and prints their figures against the goals:
# first PCM block after Speak, purge, highlight accuracy, synthesis throughput, WAV export
# against the espeak-ng program, preparing a 1 MB memo of any content, and speaking from
# the main window (click to first audio on 1 MB and 10 MB memos, the GUI thread held, peak
# memory). Usage: bench/run_speech.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARLOMIR_TESTS=OFF -DPARLOMIR_BENCH=ON >/dev/null
fi
benches=(speech_latency_bench speech_highlight_bench speech_throughput_bench speech_export_bench
         speech_preparar_bench speech_ventana_bench)
cmake --build "$build" -j3 --target "${benches[@]}"

# The null sink keeps the figures independent of a sound server.
export PARLOMIR_AUDIO=null PARLOMIR_AUDIO_SPEED=1 QT_QPA_PLATFORM=offscreen
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
for b in "${benches[@]}"; do
  echo "== $b"
  "$build/bench/$b" | tee -a "$summary"
done
echo
echo "== Speech figures"
grep -E "^(first PCM|purge|highlight|throughput|export|speaking|preparing)" "$summary"
