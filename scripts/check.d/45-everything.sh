# Short toddlers, side by side, on the two scenes that hold one of everything: what dolls and pets play with
# (content/demos/everything.yaml) and every other thing in a house (content/demos/everything_else.yaml).
set -euo pipefail
cd "$MW_ROOT"
source scripts/lib.sh
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scene in everything everything_else; do
    for seed in 7 11; do
        mw_spawn "$work" "$scene-$seed" "$drive" mash --frames 3000 --seed $seed --content "$MW_ROOT/content" \
            --scene "$MW_ROOT/content/demos/$scene.yaml"
    done
done
wait
failed=0
for scene in everything everything_else; do
    for seed in 7 11; do
        if mw_spawned_ok "$work" "$scene-$seed"; then
            grep '^mash:' "$work/$scene-$seed.log"
        else
            grep -v '^ALSA lib\|^AL lib' "$work/$scene-$seed.log" >&2
            echo "FAILED: mash on $scene, seed $seed" >&2
            failed=1
        fi
    done
done
exit $failed
