# Plays every location as a child would: each script under tests/play/ (its folders too, but not online/, which needs
# the web host and has a test of its own, nor pictures/, which makes the guides' pictures) and a short toddler on each
# shipped location, side by side. A script plays the
# location that its line "# location: NAME" names, the house when it names none. The game starts from the boot
# scene when there is one, else from the location's game scene.
set -euo pipefail
cd "$MW_ROOT"
source scripts/lib.sh
drive=$MW_BIN/mirrowen-drive
[[ -x $drive ]] || { echo "$drive was not built" >&2; exit 1; }
start() {
    local location=$1
    local args=(--content "$MW_ROOT/content" --location "$location")
    [[ -f content/boot.yaml ]] || args+=(--scene "$MW_ROOT/content/locations/$location/$location.yaml")
    printf '%s\n' "${args[@]}"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every game plays in a folder of its own, side by side; the toddlers, the longest, start first.
locations=()
for folder in content/locations/*/; do
    location=$(basename "$folder")
    [[ -f $folder/$location.yaml && $location != trip_town && $location != toyshop ]] && locations+=("$location")
done
for location in "${locations[@]}"; do
    mapfile -t args < <(start "$location")
    mw_spawn "$work" "mash-$location" "$drive" mash --frames 3000 --seed 7 "${args[@]}"
done
names=()
while read -r script; do
    name=${script#"$MW_ROOT"/tests/play/}
    name=${name%.play}
    name=${name//\//-}
    location=$(sed -n 's/^# location: *//p' "$script" | head -n 1)
    mapfile -t args < <(start "${location:-house}")
    names+=("$name")
    mw_spawn "$work" "$name" "$drive" play "$script" "${args[@]}"
done < <(find "$MW_ROOT/tests/play" -name '*.play' -not -path '*/online/*' -not -path '*/pictures/*' | sort)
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
for location in "${locations[@]}"; do
    if mw_spawned_ok "$work" "mash-$location"; then
        grep '^mash:' "$work/mash-$location.log"
    else
        grep -v '^ALSA lib\|^AL lib' "$work/mash-$location.log" >&2
        echo "FAILED: mash on $location" >&2
        failed=1
    fi
done
exit $failed
