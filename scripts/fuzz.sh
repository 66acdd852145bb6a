#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a while.
#   scripts/fuzz.sh course_file|quest_file|store_file|bridge_message [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh course_file|quest_file|store_file|bridge_message [seconds]}
seconds=${2:-60}
scripts/install-packages.sh clang   # the packages only: the fuzz build needs nothing of the game's build
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALLOP_FUZZ=ON -DGALLOP_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "fuzz_$target"
mkdir -p "build-fuzz/corpus-$target"
# Seeds: the shipped data files, the hand-made cases in fuzz/seeds/ and the stores the fuzz build writes.
case "$target" in
  course_file) cp content/data/normal.json content/data/winter.json content/data/free.json "build-fuzz/corpus-$target/" ;;
  quest_file) cp content/data/quests.json "build-fuzz/corpus-$target/" ;;
esac
for seeds in "fuzz/seeds/$target" "build-fuzz/fuzz/seeds/$target"; do
  if [ -d "$seeds" ]; then cp "$seeds"/* "build-fuzz/corpus-$target/"; fi
done
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" "build-fuzz/corpus-$target"
