#!/usr/bin/env bash
# Plays every hard level of each restaurant, from a save at that restaurant's end with every upgrade bought, and fails
# on any lost level.
#
#     scripts/hard.sh [TAPS REACTION]
#
# TAPS a second and seconds of REACTION slow the player down, as in scripts/career.sh. With the word `idle` in their
# place, it does nothing in every level, and fails on any level won so. JOBS and BUILD name other processes and folders,
# and SEED another seed of the dice (1): each restaurant's levels are played in one process, so the dice run on from one
# level to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
export drive=${BUILD:-build}/ombrix-drive seed=${SEED:-1} how="play ${*}"
[ "${1:-}" = idle ] && how=idle
[ -x "$drive" ] || { echo "There is no $drive; cmake --build ${BUILD:-build} --target ombrix-drive pack" >&2; exit 2; }
export hard=5 levels=30 want=true ended=won
[ "$how" = idle ] && want=false ended=lost

# Prints the levels of one restaurant that did not end as wanted, and those that the driver did not live to answer.
restaurant() {
    for ((level = 0; level < levels; ++level)); do printf 'open %s %s %s 2\n%s\n' "$1" "$level" "$hard" "$how"; done |
        { "$drive" --seed "$seed" 2>/dev/null || true; } | awk -v r="$1" -v want="\"won\":$want" -v levels="$levels" '
            NR % 2 == 0 && index($0, want) == 0 { print "open " r " " NR / 2 - 1 " 5 2: " $0 }
            END { for (level = int(NR / 2); level < levels; ++level) print "open " r " " level " 5 2: no answer" }'
}
export -f restaurant

missed=$(seq 0 31 | xargs -P "${JOBS:-3}" -n 1 bash -c 'restaurant "$1"' -)
[ -z "$missed" ] && echo "All 960 hard levels $ended." && exit 0
printf '%s\n' "$missed" | sort -k2n -k3n
echo "$(wc -l <<<"$missed") of 960 did not end as they should."
exit 1
