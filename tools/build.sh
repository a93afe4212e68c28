#!/usr/bin/env bash
# Configures and builds the game, its files, tests and benchmarks in ./build.
# With --sanitize: the game, unit tests and soak with AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-asan, reading the game's files from ./build/game (build that first).
# Line tables only (-g1): enough for the sanitizers' reports to name file and line, and quicker to make.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --sanitize ]; then
    [ -d build/game ] || { echo "build the game first (tools/build.sh)"; exit 1; }
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DSCOLO_SANITIZE=ON \
          -DSCOLO_GAME_FILES="$PWD/build/game" >/dev/null
    cmake --build build-asan -j "$(nproc)"
    exit 0
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
