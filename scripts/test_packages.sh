#!/usr/bin/env bash
# The package list as ./play and ./check read it: names only, no duplicates, and a missing package is found.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t names < <(MW_EXTRA_PACKAGES='' mw_packages)
((${#names[@]} > 0)) || fail "scripts/packages.txt names no package"
for name in "${names[@]}"; do
    [[ $name =~ ^[a-z0-9][a-z0-9.+-]+$ ]] || fail "not a Debian package name: '$name'"
done
duplicates=$(printf '%s\n' "${names[@]}" | sort | uniq -d)
[[ -z $duplicates ]] || fail "named twice: $duplicates"

if command -v dpkg-query >/dev/null; then
    missing=$(MW_EXTRA_PACKAGES='mirrowen-no-such-package dpkg' mw_missing_packages)
    grep -qx mirrowen-no-such-package <<<"$missing" || fail "an uninstalled package was not found missing"
    ! grep -qx dpkg <<<"$missing" || fail "dpkg, which is installed, was found missing"
fi
echo "packages.txt: ${#names[@]} packages"
