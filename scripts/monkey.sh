#!/usr/bin/env bash
# scripts/monkey.sh [BOUTS [FIRST]]: the long random run under the sanitizers, after ./check has built it.
#
# Each bout is 500 actions from a save at some stage of the game, on a date in or out of the events, against a server
# that is dead, refuses or answers garbage (tests/driver/bouts.cpp). The usual 400 bouts make 200,000 actions;
# `JOBS=4 scripts/monkey.sh 2000` makes the million, in some fifteen minutes, and another FIRST gives other bouts.
#
# It prints what was covered: each "saw:" line a screen or layer, and "never saw:" each screen or popup of the screen
# suite that no bout reached. Then the output of every bout that crashed, leaked, missed an asset, found no way home or
# never ended; `build/check/ombrix-monkey BOUT 500` repeats a bout exactly. JOBS and BUILD name other processes and
# folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bouts=${1:-400} first=${2:-0}
export monkey=${BUILD:-build/check}/ombrix-monkey
[ -x "$monkey" ] || { echo "There is no $monkey; ./check builds it" >&2; exit 2; }

# A bout that is still going after ten minutes is caught in an endless loop.
run_bout() {
    local errors status
    { errors=$(timeout 600 "$monkey" "$1" 500 2>&1 >&3); } 3>&1 && return
    status=$?
    [ "$status" -eq 124 ] && errors+=$'\nit ran for more than ten minutes'
    printf 'Bout %s failed:\n%s\n' "$1" "$(tail -n 60 <<<"$errors")" >&2
    printf '1\tFAILED\n'
}
export -f run_bout

status=0
summary=$(seq "$first" $((first + bouts - 1)) | xargs -P "${JOBS:-3}" -n 1 bash -c 'run_bout "$1"' - |
    awk -F '\t' '{ sum[$2] += $1 }
        END { for (name in sum) printf "%8d  %s\n", sum[name], name | "sort -k2"; close("sort -k2"); exit "FAILED" in sum }'
) || status=$?
printf '%s\n' "$summary"
"$monkey" screens | awk 'NR == FNR { seen[$0]; next } !($0 in seen) { print "never saw: " $0 }' \
    <(sed -n 's/^ *[0-9]*  saw: //p' <<<"$summary") -
exit "$status"
