# Two short toddlers, side by side, on the scene that holds one of everything dolls and pets play with
# (content/demos/everything.yaml).
set -euo pipefail
cd "$MW_ROOT"
source scripts/lib.sh
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in 7 11; do
    mw_spawn "$work" "seed-$seed" "$drive" mash --frames 3000 --seed $seed --content "$MW_ROOT/content" \
        --scene "$MW_ROOT/content/demos/everything.yaml"
done
wait
failed=0
for seed in 7 11; do
    if mw_spawned_ok "$work" "seed-$seed"; then
        grep '^mash:' "$work/seed-$seed.log"
    else
        grep -v '^ALSA lib\|^AL lib' "$work/seed-$seed.log" >&2
        echo "FAILED: mash on everything, seed $seed" >&2
        failed=1
    fi
done
exit $failed
