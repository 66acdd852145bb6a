#!/usr/bin/env bash
# Sets everything up and runs the whole suite twice: a RelWithDebInfo build (optimised as Release
# is, so the optimiser's warnings are seen there), then a Debug one under AddressSanitizer and
# UndefinedBehaviorSanitizer; every fuzz target must build with clang and survive a few seconds
# on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=5   # per fuzz target: enough to read every seed and try a thousand and more changes of them

scripts/setup.sh relwithdebinfo
(cd build && ctest --output-on-failure --parallel "$jobs")

scripts/setup.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Only for the screenshot tests' window process: SDL's D-Bus and Mesa's software driver leak at
# exit; Mesa's few allocations come from code unloaded before the report, which no suppression
# can name, so leak checks are off in that one process (ASan's other checks stay on).
export GALLOP_WINDOW_LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-window.supp:detect_leaks=0"
(cd build-asan && ctest --output-on-failure --parallel "$jobs")

scripts/fuzz.sh all "$fuzz_seconds"

# The browser build, played in Debian's headless Chromium through puppeteer-core (tests/web):
# built once per run on the dependency cache that scripts/web.sh keeps outside the clone.
scripts/web.sh
scripts/install-packages.sh chromium
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
