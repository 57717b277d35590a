# The overlap scripts of every location once more, as the game a child first meets plays them: with the family's web
# host answering, so that the advert banner's strip, the interface moved below it and the promotion's carousel show.
# The host starts over the shipped web files on a free port and stops however the scripts end; each meant overlap is
# the same, with its reason, in tests/play/overlaps/meant.txt.
set -euo pipefail
cd "$MW_ROOT"
source scripts/lib.sh
drive=$MW_BIN/mirrowen-drive
web=$MW_BIN/mirrowen-web
for program in "$drive" "$web"; do
    [[ -x $program ]] || { echo "$program was not built" >&2; exit 1; }
done
work=$(mktemp -d)
source tools/drive/web_host.sh
finish() {
    stop_web_host
    rm -rf "$work"
}
trap finish EXIT
start_web_host "$web" "$MW_ROOT/content/web" "$work/web.log" || exit 1

names=()
for script in tests/play/overlaps/*.play; do
    names+=("$(basename "$script" .play)")
done
# The scripts play in a shell of their own, so that waiting for them does not wait for the host.
(
    for script in tests/play/overlaps/*.play; do
        name=$(basename "$script" .play)
        location=$(sed -n 's/^# location: *//p' "$script" | head -n 1)
        args=(--content "$MW_ROOT/content" --location "${location:-house}" --web-host "$address")
        [[ -f content/boot.yaml ]] || args+=(--scene "$MW_ROOT/content/locations/${location:-house}/${location:-house}.yaml")
        # A device that has played before: a slot of its own, so that the first start looks for no slot server's.
        slot=$work/$name-data/persistent/LocalSaves/0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C
        mkdir -p "$slot"
        printf '{"SlotName": "", "LastSynchronizedChangeTag": "", "IsDirty": false, "LastWriteBinary": 0}' >"$slot/SlotData.json"
        args+=(--data-dir "$work/$name-data")
        mw_spawn "$work" "$name" "$drive" play "$MW_ROOT/$script" "${args[@]}"
    done
    wait
)
failed=0
for name in "${names[@]}"; do
    if mw_spawned_ok "$work" "$name"; then
        echo "played $name.play online"
    else
        grep -v '^ALSA lib\|^AL lib' "$work/$name.log" >&2
        echo "FAILED: $name.play online" >&2
        failed=1
    fi
done
exit $failed
