# The unit tests of every layer, one process per test.
set -euo pipefail
cd "$MW_ROOT"
ctest --preset release -j "$MW_JOBS"
