#!/usr/bin/env bash
# Builds the game and takes its pictures with `gallop screenshot` on a virtual display, so it
# runs the same on a machine without one.
#   scripts/screenshots.sh        the README's pictures, into docs/screenshots/
#   scripts/screenshots.sh DIR    the moments to compare the look by (level 1 at 5 s and after its
#                                 finish, a door, the level reward, the winter start, a winter
#                                 level, the results, the crown, the board, the wheel, the store
#                                 and the menu), into DIR
# Every picture starts from a fresh settings store, so a run never depends on the one before.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh relwithdebinfo gallop >/dev/null

size=540x960
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shoot NAME ARGS...: one picture into $out/NAME.png
shoot() {
  local name=$1
  shift
  local data
  data=$(mktemp -d -p "$scratch")
  xvfb-run -a build/app/gallop screenshot --size "$size" --data-dir "$data" "$@" --out "$out/$name.png"
}

# shoot_ghost NAME LEVEL ARGS...: a race of LEVEL beside the ghost of a headless win of it first
# raced on the same fresh store.
shoot_ghost() {
  local name=$1 level=$2
  shift 2
  local data
  data=$(mktemp -d -p "$scratch")
  build/app/gallop race --level "$level" --data-dir "$data" >/dev/null
  xvfb-run -a build/app/gallop screenshot --size "$size" --data-dir "$data" --level "$level" "$@" --out "$out/$name.png"
}

# After a win the level-up opens over the board, and its Continue opens the level reward.
readme() {
  shoot menu --scene MainMenu --after 2 --press Close,Close        # the interstitial, then the sign-in
  shoot store --scene MainMenu --after 2 --press Close,Close,StoreBtn,Close
  shoot race --level 6 --after 2                                    # three horses side by side
  shoot door --level 3 --bot smart --after 9.4                      # the door's lamps about to drop it
  shoot gap --level 4 --bot smart --after 5                         # the bridge away over the water
  shoot win --level 1 --after 16 --press Continue,Close
  shoot winter --set winter --level 8 --after 12
  shoot_ghost ghost 6 --after 4                                     # the best run's ghost beside the player
  course_error
}

# A designer's course folder with a slip in one winter door: the error shows over a normal race.
course_error() {
  local courses
  courses=$(mktemp -d -p "$scratch")
  cp content/data/*.json "$courses"
  sed -i 's/"down": 2, "up": 2.5, "phase": 2}/"down": "two", "up": 2.5, "phase": 2}/' "$courses/winter.json"
  shoot course-error --level 6 --after 4 --courses "$courses"
}

moments() {
  shoot level1-5s --level 1 --after 5
  shoot level1-finish --level 1 --after 12.5                       # the finishing view: the horse, the arch, the sky
  shoot level3-door --level 3 --after 11
  shoot level6-platform --level 6 --after 9
  shoot level-reward --level 1 --after 16 --press Continue
  shoot winter1-start --set winter --level 1 --after 0.5          # the start gate and the opponents' coats
  shoot winter1 --set winter --level 1 --after 4
  shoot winter8 --set winter --level 8 --after 12
  shoot results --level 1 --after 16 --press Continue,Close
  things
}

# What things are: the leader's crown, the board's horses in their coats, the prize wheel at rest
# and turning, the store's marks (a coat worn, one owned, some within the wallet and the rest beyond
# it) and the menu's buttons with their pictures.
things() {
  shoot crown --level 6 --after 5
  shoot board --level 6 --bot smart --after 40 --wait 60 --press Continue,Close
  shoot wheel --scene MainMenu --after 2 --press Close,Close,WheelBtn
  shoot wheel-spinning --scene MainMenu --after 2 --press Close,Close,WheelBtn,Spin
  shoot menu --scene MainMenu --after 2 --press Close,Close
  local data
  data=$(mktemp -d -p "$scratch")
  for entry in "totalCoins 3000" "Item1 1" "Item2 1" "selectedIndex 0"; do
    build/app/gallop store set ${entry% *} int ${entry#* } --data-dir "$data" >/dev/null
  done
  xvfb-run -a build/app/gallop screenshot --size "$size" --data-dir "$data" --scene MainMenu --after 2 \
    --press Close,Close,StoreBtn,Close --out "$out/store.png"
}

if [ $# -eq 0 ]; then
  out=docs/screenshots
  mkdir -p "$out"
  readme
else
  out=$1
  mkdir -p "$out"
  moments
fi
