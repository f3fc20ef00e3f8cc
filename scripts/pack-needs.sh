#!/usr/bin/env bash
# Writes content/pack.needs and content/texts.needs anew: every file of the pack, and every text of its dictionaries,
# that the game asks for in the runs of the test program, each with the source that provides it. The baker refuses a
# pack without any of them, and a test fails on a file or a text that the game finds and its list lacks. It runs the
# whole test program, as ./check does.
#
#     scripts/pack-needs.sh
#
# BUILD names the build folder (build/check), and JOBS how many tests run at once (as many as there are cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/check}
jobs=${JOBS:-$(nproc)}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT

cmake --build "$build" -j "$jobs" --target ombrix-tests ombrix-bake
OMBRIX_RECORD_FOUND=$found ctest --test-dir "$build" -j "$jobs" > /dev/null || true

# The list LIST, of the THINGS found, with its heading's words for them and for what their source does.
write_list() {
    local list=$1 things=$2 provides=$3
    "$build/ombrix-bake" --origins "$list" "$root/content" | LC_ALL=C sort -k1,1 > "$found/origins"
    cat "$found"/*."$list" | LC_ALL=C sort -u > "$found/all"
    {
        echo "# The $things that the game asks for, each with the source that $provides it, written by"
        echo "# scripts/pack-needs.sh: the baker refuses a pack without any of them."
        LC_ALL=C join "$found/all" "$found/origins"
    } > "$root/content/$list"
    echo "content/$list: $(($(wc -l < "$root/content/$list") - 2)) $things"
}
write_list pack.needs "files of the pack" makes
write_list texts.needs "texts of the dictionaries" holds
