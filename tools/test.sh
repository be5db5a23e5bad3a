#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Parlomir with its tests and runs them all.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
cmake -S . -B build-tests -G Ninja -DPARLOMIR_TESTS=ON -DPARLOMIR_BENCH=ON
cmake --build build-tests -j"$(nproc)"
cd build-tests
ctest --output-on-failure -j"$(nproc)"
