# Loads all content and reports every mistake in it, through the same game as ./play.
set -euo pipefail
cd "$MW_ROOT"
if [[ ! -d tools/drive ]]; then
    echo "skipped: there is no mirrowen-drive in this tree yet"
    exit 0
fi
[[ -x $MW_BIN/mirrowen-drive ]] || { echo "tools/drive/ is here but $MW_BIN/mirrowen-drive was not built" >&2; exit 1; }
args=(check)
[[ -d content ]] && args+=(--content "$MW_ROOT/content")
"$MW_BIN/mirrowen-drive" "${args[@]}"
