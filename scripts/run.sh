#!/usr/bin/env bash
# Sets up what the game needs and runs it; arguments go to the game (see README). Only the
# game itself is built here, so the window opens without waiting for the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh relwithdebinfo gallop
exec build/app/gallop "$@"
