# A short toddler on the two scenes that hold one of everything: what dolls and pets play with
# (content/demos/everything.yaml) and every other thing in a house (content/demos/everything_else.yaml).
set -euo pipefail
cd "$MW_ROOT"
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
for scene in everything everything_else; do
    for seed in 7 11; do
        if ! out=$("$drive" mash --frames 3000 --seed $seed --content "$MW_ROOT/content" \
            --scene "$MW_ROOT/content/demos/$scene.yaml" 2>&1); then
            echo "$out" | grep -v '^ALSA lib\|^AL lib' >&2
            echo "FAILED: mash on $scene, seed $seed" >&2
            failed=1
        else
            echo "$out" | grep '^mash:'
        fi
    done
done
exit $failed
