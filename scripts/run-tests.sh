#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds the game and runs every test,
# once under the C locale and once under Norwegian Bokmål. It also checks that
# the C++ sources are formatted (scripts/format.sh) and that a second build with
# nothing changed does nothing. In CI (CI=true) compiler warnings are errors. As root (or
# with sudo that asks no password) it also builds the Debian package, installs it, starts
# the installed game and removes the package again (scripts/test-package.sh).
# Then it runs the tests once more in a checked build (scripts/checked-tests.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [[ ${CI:-} == true ]]; then
  export QUIBBET_WERROR=ON
fi
"$root/scripts/setup.sh" "$build"

if ! locale -a 2>/dev/null | grep -qi '^nb_NO\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i nb_NO -f UTF-8 nb_NO.UTF-8
fi
# Without it the second pass would quietly run under the C locale again.
locale -a 2>/dev/null | grep -qi '^nb_NO\.utf-\?8$' || { echo "run-tests: the nb_NO.UTF-8 locale is missing" >&2; exit 1; }

status=0
echo "== second build"
"$root/scripts/check-noop-build.sh" "$build" || status=1
echo "== formatting"
"$root/scripts/format.sh" --check || status=1

jobs=$(nproc 2>/dev/null || echo 2)
for loc in C nb_NO.UTF-8; do
  echo "== tests under LC_ALL=$loc"
  (cd "$build" && LC_ALL=$loc LANG=$loc ctest --output-on-failure --parallel "$jobs") || status=1
done
# Installs the Debian package, starts the installed game and removes it again (root or sudo only).
echo "== package"
"$root/scripts/test-package.sh" "$build" || status=1
# The arm64 package cross-built and started under qemu (in CI, or with QUIBBET_ARM64_TEST=1).
"$root/scripts/test-arm64.sh" "$build" || status=1
# The same tests again under the sanitizers, in build-asan.
"$root/scripts/checked-tests.sh" "$root/build-asan" || status=1
exit $status
