# Plays the house as a child would: every script of tests/play/, then a short toddler. The game starts from the boot
# scene when there is one, else from the location's game scene.
set -euo pipefail
cd "$MW_ROOT"
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
start=(--content "$MW_ROOT/content" --location house)
[[ -f content/boot.yaml ]] || start+=(--scene "$MW_ROOT/content/locations/house/house.yaml")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
for script in "$MW_ROOT"/tests/play/*.play; do
    if out=$("$drive" play "$script" "${start[@]}" 2>&1); then
        echo "played $(basename "$script")"
    else
        echo "$out" | grep -v '^ALSA lib\|^AL lib' >&2
        echo "FAILED: $(basename "$script")" >&2
        failed=1
    fi
done
if ! out=$("$drive" mash --frames 3000 --seed 7 "${start[@]}" 2>&1); then
    echo "$out" | grep -v '^ALSA lib\|^AL lib' >&2
    echo "FAILED: mash" >&2
    failed=1
else
    echo "$out" | grep '^mash:'
fi
exit $failed
