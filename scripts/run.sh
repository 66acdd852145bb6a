#!/usr/bin/env bash
# Sets everything up and runs the game; arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/app/gallop "$@"
