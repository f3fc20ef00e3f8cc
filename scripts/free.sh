#!/usr/bin/env bash
# Plays both free-play modes at each difficulty, a few rounds in restaurants along the campaign, with every upgrade
# bought: each round must be won by the autoplayer and lost by doing nothing.
#
#     scripts/free.sh [TAPS REACTION]
#
# TAPS a second and seconds of REACTION slow the player down, as in scripts/career.sh. BUILD names another folder, and
# SEED another seed of the dice (1); all rounds are played in one process, so the dice run on from one to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=${BUILD:-build}/ombrix-drive seed=${SEED:-1}
[ -x "$drive" ] || { echo "There is no $drive; cmake --build ${BUILD:-build} --target ombrix-drive pack" >&2; exit 2; }

rounds=() # mode difficulty restaurant level
for mode in 1 2; do                 # earning coins, the challenge
    for difficulty in 0 1 2; do     # as the setup offers them
        for restaurant in 0 10 20 31; do
            for level in 0 1 2; do rounds+=("$mode $difficulty $restaurant $level"); done
        done
    done
done

status=0
for how in play idle; do
    want=true pace=${*} missed=0
    [ $how = idle ] && want=false pace=
    answers=$(for round in "${rounds[@]}"; do
        read -r mode difficulty restaurant level <<<"$round"
        printf 'set Int_Level_Kind_%s_Diff %s\nopen %s %s %s 2\n%s %s\n' \
            $((mode - 1)) "$difficulty" "$restaurant" "$level" "$mode" "$how" "$pace"
    done | "$drive" --seed "$seed" 2>/dev/null || true)
    for ((i = 0; i < ${#rounds[@]}; ++i)); do
        answer=$(sed -n "$((3 * i + 3))p" <<<"$answers")
        if [[ $answer != *"\"won\":$want"* ]]; then
            echo "mode difficulty restaurant level ${rounds[i]}, $how: $answer"
            missed=$((missed + 1)) status=1
        fi
    done
    echo "$how: $((${#rounds[@]} - missed)) of ${#rounds[@]} rounds ended as they should."
done
exit $status
