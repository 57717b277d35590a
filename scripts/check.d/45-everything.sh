# A short toddler on the scene that holds one of everything dolls and pets play with (content/demos/everything.yaml).
set -euo pipefail
cd "$MW_ROOT"
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
for seed in 7 11; do
    if ! out=$("$drive" mash --frames 3000 --seed $seed --content "$MW_ROOT/content" \
        --scene "$MW_ROOT/content/demos/everything.yaml" 2>&1); then
        echo "$out" | grep -v '^ALSA lib\|^AL lib' >&2
        echo "FAILED: mash on everything, seed $seed" >&2
        failed=1
    else
        echo "$out" | grep '^mash:'
    fi
done
exit $failed
