#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a while.
#   scripts/fuzz.sh course_file|store_file|bridge_message [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh course_file|store_file|bridge_message [seconds]}
seconds=${2:-60}
scripts/install-packages.sh clang   # the packages only: the fuzz build needs nothing of the game's build
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALLOP_FUZZ=ON -DGALLOP_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "fuzz_$target"
mkdir -p "build-fuzz/corpus-$target"
[ "$target" = course_file ] && cp content/data/*.json "build-fuzz/corpus-$target/" 2>/dev/null || true
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" "build-fuzz/corpus-$target"
