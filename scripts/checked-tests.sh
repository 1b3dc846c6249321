#!/usr/bin/env bash
# The checked pass of the test command: builds everything with clang under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in a build dir of its
# own and runs every test there; any report fails the test that caused it.
# Usage: scripts/checked-tests.sh [build-dir]   (default build-asan; needs the packages
# that scripts/setup.sh installs). QUIBBET_WERROR=ON makes warnings errors, as in setup.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
jobs=$(nproc 2>/dev/null || echo 2)

if [[ ! -f $build/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIBBET_SANITIZE=ON -DQUIBBET_WERROR="${QUIBBET_WERROR:-OFF}"
elif [[ -n ${QUIBBET_WERROR:-} ]]; then
  cmake -DQUIBBET_WERROR="$QUIBBET_WERROR" "$build" >/dev/null
fi
cmake --build "$build" --parallel "$jobs"

status=0
echo "== tests under the sanitizers"
(cd "$build" && LC_ALL=C LANG=C ctest --output-on-failure --parallel "$jobs") || status=1
exit $status
