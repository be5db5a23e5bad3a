#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Parlomir and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DPARLOMIR_TESTS=OFF -DPARLOMIR_BENCH=OFF
cmake --build build -j"$(nproc)"
exec ./build/bin/parlomir
