#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them on their seed corpora for a while.
#   scripts/fuzz.sh course_file|quest_file|store_file|bridge_message|all [seconds]
# `all` runs every target in turn, each for that many seconds (scripts/test.sh runs them all
# briefly, so a target that no longer builds or crashes on its seeds fails the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh course_file|quest_file|store_file|bridge_message|all [seconds]"
all_targets=(course_file quest_file store_file bridge_message)
target=${1:?$usage}
seconds=${2:-60}
case "$target" in
  all) targets=("${all_targets[@]}") ;;
  course_file|quest_file|store_file|bridge_message) targets=("$target") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

# The packages only: the fuzz build needs nothing of the game's build. libFuzzer itself is in the
# runtime package, which clang only recommends.
scripts/install-packages.sh clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALLOP_FUZZ=ON -DGALLOP_WERROR=ON >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build build-fuzz --parallel "$(nproc)" "${build_targets[@]}"

# Seeds: the shipped data files, the hand-made cases in fuzz/seeds/ and the stores the fuzz build writes.
corpus() {
  local t=$1 dir=build-fuzz/corpus-$1
  mkdir -p "$dir"
  case "$t" in
    course_file) cp content/data/normal.json content/data/winter.json content/data/free.json "$dir/" ;;
    quest_file) cp content/data/quests.json "$dir/" ;;
  esac
  for seeds in "fuzz/seeds/$t" "build-fuzz/fuzz/seeds/$t"; do
    if [ -d "$seeds" ]; then cp "$seeds"/* "$dir/"; fi
  done
}

# One target alone shows libFuzzer's progress as it goes; `all` keeps each run's output in
# build-fuzz/fuzz-TARGET.log and shows it only when the target fails.
for t in "${targets[@]}"; do
  corpus "$t"
  mkdir -p "build-fuzz/crashes-$t"
  # A crashing input lands in the build folder, not in the working tree.
  run=("build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -artifact_prefix="build-fuzz/crashes-$t/" "build-fuzz/corpus-$t")
  if [ ${#targets[@]} -eq 1 ]; then
    exec "${run[@]}"
  fi
  if "${run[@]}" >"build-fuzz/fuzz-$t.log" 2>&1; then
    echo "fuzz_$t: $(grep -o 'Done [0-9]* runs in [0-9]* second' "build-fuzz/fuzz-$t.log" | tail -1 || true), nothing found"
  else
    tail -n 60 "build-fuzz/fuzz-$t.log" >&2
    echo "fuzz_$t failed; its input is in build-fuzz/crashes-$t/, its whole output in build-fuzz/fuzz-$t.log" >&2
    exit 1
  fi
done
