#!/usr/bin/env bash
# Installs what the build needs (only what is missing) and builds one configuration, with
# warnings as errors. Further arguments are build targets (default: everything).
#   scripts/setup.sh [relwithdebinfo|asan|release] [target...]
# relwithdebinfo: build/ (optimised, with debug information: what the game and the tests run);
# asan: build-asan/ (Debug under AddressSanitizer and UndefinedBehaviorSanitizer);
# release: build-release/ (CMake's plain Release: relwithdebinfo without the debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh

config=${1:-relwithdebinfo}
[ $# -gt 0 ] && shift
case "$config" in
  relwithdebinfo) dir=build;         flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)           dir=build-asan;    flags=(-DCMAKE_BUILD_TYPE=Debug -DGALLOP_SANITIZE=ON) ;;
  release)        dir=build-release; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: scripts/setup.sh [relwithdebinfo|asan|release] [target...]" >&2; exit 2 ;;
esac
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S . -B "$dir" -G Ninja -DGALLOP_WERROR=ON "${flags[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
