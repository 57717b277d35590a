#!/usr/bin/env bash
# What ./play builds is all a game needs: the game and the driver each wait for every sound and film that a recipe
# makes (docs/building.md), so that the first game of a fresh clone finds them. Reads the build folder's plan.
set -euo pipefail
build=$1
cd "$(dirname "$0")/.."

fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t recipes < <(ls content/sounds/*.recipe content/videos/*.recipe 2>/dev/null)
((${#recipes[@]} > 0)) || fail "content holds no recipe"
for program in mirrowen mirrowen-drive; do
    plan=$(ninja -C "$build" -t query "bin/$program" 2>/dev/null) || fail "the build folder has no program $program"
    for media in mw_content_sounds mw_content_videos; do
        grep -Eq "^ *\|\|? (.*/)?$media\$" <<<"$plan" ||
            fail "$program is built without $media: a game started after building it is silent"
    done
done
echo "play builds the game with its ${#recipes[@]} sounds and films"
