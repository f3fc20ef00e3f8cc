#!/usr/bin/env bash
# Plays every row of the night market's second run, normal and hard, in both stalls, with no upgrades: each row must
# be won by the autoplayer on every seed and lost by idling. Prints the rows that are not.
#
#     scripts/night_second_run.sh [SEEDS [DRIVER]]
#
# SEEDS is how many seeds to play (3); DRIVER a built ombrix-drive (build/ombrix-drive).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-3}
drive=${2:-$root/build/ombrix-drive}
[ -x "$drive" ] || { echo "No driver at $drive: build it with cmake --build build" >&2; exit 1; }

status=0
for stall in 100 101; do
    for run in 2 3; do
        rows=$((run == 2 ? 54 : 12))
        for ((seed = 1; seed <= seeds; ++seed)); do
            # A driver of its own for each row, so that a row's result depends on its seed alone.
            results=$(for ((row = 0; row < rows; ++row)); do
                printf 'open %d %d %d 0\nplay\nopen %d %d %d 0\nidle\n' "$stall" "$row" "$run" "$stall" "$row" "$run" |
                    "$drive" --seed "$seed" 2>/dev/null | grep '"won"' || true
            done)
            lost=$(awk -v rows="$rows" 'NR % 2 == 1 && !/"won":true/ {printf " %d", (NR - 1) / 2}' <<<"$results")
            kept=$(awk 'NR % 2 == 0 && !/"won":false/ {printf " %d", (NR - 2) / 2}' <<<"$results")
            played=$(wc -l <<<"$results")
            if [ "$played" -ne $((2 * rows)) ]; then
                echo "Stall $stall, run $run, seed $seed: the driver stopped after $played answers"
                status=1
            elif [ -n "$lost$kept" ]; then
                echo "Stall $stall, run $run, seed $seed: lost by playing:${lost:- none}; won by idling:${kept:- none}"
                status=1
            else
                echo "Stall $stall, run $run, seed $seed: all $rows rows won, and lost by idling."
            fi
        done
    done
done
exit $status
