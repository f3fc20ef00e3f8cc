#!/usr/bin/env bash
# Writes content/pack.needs anew: every file of the pack that the game asks for in the runs of the test program, with
# the source that makes it. The baker refuses a pack without any of them, and a test fails on a file that the game
# finds and the list lacks. It runs the whole test program, as ./check does.
#
#     scripts/pack-needs.sh
#
# BUILD names the build folder (build/check).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/check}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT

cmake --build "$build" --target ombrix-tests ombrix-bake
OMBRIX_RECORD_FOUND=$found ctest --test-dir "$build" -j "$(nproc)" > /dev/null || true
"$build/ombrix-bake" --origins "$root/content" | LC_ALL=C sort -k1,1 > "$found/origins"
cat "$found"/*.found | LC_ALL=C sort -u > "$found/all"
{
    echo "# The files of the pack that the game asks for, each with the source that makes it, written by"
    echo "# scripts/pack-needs.sh: the baker refuses a pack without any of them."
    LC_ALL=C join "$found/all" "$found/origins"
} > "$root/content/pack.needs"
echo "content/pack.needs: $(($(wc -l < "$root/content/pack.needs") - 2)) files"
