#!/usr/bin/env bash
# Plays the whole campaign from an empty save, with only the coins earned on the way, once for each seed. It fails on
# any lost level or missing asset.
#
#     scripts/career.sh [SEEDS [TAPS REACTION]]
#
# SEEDS is how many careers to play (1), on the seeds of the dice from SEED (1) on. TAPS a second and seconds of
# REACTION slow the player down: try 2 0.5. BUILD names another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

levels=1170 # restaurants 0 to 31
seeds=${1:-1}
first=${SEED:-1}
pace=${*:2}
flawless='{"ok":true}
{"ok":true,"won":'$levels',"lost":0}
{"ok":true,"files":[],"keys":[]}'

build=${BUILD:-$root/build}
install_packages "${GAME_PACKAGES[@]}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target ombrix-drive

status=0
for ((seed = first; seed < first + seeds; ++seed)); do
    if answers=$(printf '%s\n' start "career $levels $pace" missing | "$build/ombrix-drive" --seed "$seed") &&
        [ "$answers" = "$flawless" ]; then
        echo "Seed $seed: all $levels levels won."
    else
        printf 'Seed %d FAILED:\n%s\n' "$seed" "$answers"
        status=1
    fi
done
exit $status
