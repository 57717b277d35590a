# Plays the house as a child would: every script of tests/play/ and a short toddler, side by side. The game starts from the boot
# scene when there is one, else from the location's game scene.
set -euo pipefail
cd "$MW_ROOT"
source scripts/lib.sh
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
start=(--content "$MW_ROOT/content" --location house)
[[ -f content/boot.yaml ]] || start+=(--scene "$MW_ROOT/content/locations/house/house.yaml")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every game plays in a folder of its own, side by side; the toddler, the longest, starts first.
mw_spawn "$work" mash "$drive" mash --frames 3000 --seed 7 "${start[@]}"
names=()
for script in "$MW_ROOT"/tests/play/*.play; do
    name=$(basename "$script" .play)
    names+=("$name")
    mw_spawn "$work" "$name" "$drive" play "$script" "${start[@]}"
done
wait
failed=0
for name in "${names[@]}"; do
    if mw_spawned_ok "$work" "$name"; then
        echo "played $name.play"
    else
        grep -v '^ALSA lib\|^AL lib' "$work/$name.log" >&2
        echo "FAILED: $name.play" >&2
        failed=1
    fi
done
if mw_spawned_ok "$work" mash; then
    grep '^mash:' "$work/mash.log"
else
    grep -v '^ALSA lib\|^AL lib' "$work/mash.log" >&2
    echo "FAILED: mash" >&2
    failed=1
fi
exit $failed
