# Every registered component stands in a scene or template or is added by code, or tools/placed/allowed.txt says why
# no scene can hold it: a class that nothing places is, for a child, not built.
set -euo pipefail
cd "$MW_ROOT"
[[ -x $MW_BIN/mirrowen-drive ]] || { echo "$MW_BIN/mirrowen-drive was not built" >&2; exit 1; }
python3 tools/placed/check_placed.py --drive "$MW_BIN/mirrowen-drive" --content "$MW_ROOT/content" --source "$MW_ROOT/src"
