#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds the game and runs every test,
# once under the C locale and once under Norwegian Bokmål. It also checks that
# the C++ sources are formatted (scripts/format.sh), that the benchmarks compile
# (bench/, in the same build; they are not run) and that a second build with
# nothing changed does nothing. In CI (CI=true) compiler warnings are errors. In CI, or
# when asked with QUIBBET_PACKAGE_TEST=1, it also builds the Debian package, installs it,
# starts the installed game and removes the package again (scripts/test-package.sh).
# Then it runs the tests once more in a checked build (scripts/checked-tests.sh). Before the
# tests it runs clang-tidy over our sources (scripts/clang-tidy.sh). It says first what it
# changes on the machine outside the checkout.
# In CI on Debian 12 it then runs itself again inside a Debian 13 system
# (scripts/test-debian13.sh), and the two releases share the work: Debian 12 runs the tests
# under the C locale, the package, the arm64 package, the checked build and the fuzzing;
# Debian 13 builds everything again on Qt 6.8 and runs the tests under Norwegian Bokmål and
# its own package check. QUIBBET_DEBIAN13_TEST=1 asks for the Debian 13 run outside CI too.
#
# Usage: scripts/run-tests.sh           everything above
#        scripts/run-tests.sh --quick   the build and one pass of the tests (C locale): no
#                                       second-build or format check, no package, no checked build
# QUIBBET_FUZZ_SECONDS=0 skips the fuzzing in the checked build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build

quick=false
case ${1:-} in
  '') ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/run-tests.sh [--quick]" >&2; exit 2 ;;
esac

if [[ ${CI:-} == true ]]; then
  export QUIBBET_WERROR=ON
fi

# What this changes on the machine, said before anything is done.
# shellcheck source=lib/release.sh
source "$root/scripts/lib/release.sh"

# The plain pass's locale: C, or C.UTF-8 where Qt takes no other (scripts/lib/release.sh).
plain=$(plain_locale)
# Which release runs what (above); anywhere else, or on a release alone, everything runs here.
release=$(debian_release)
locales=("$plain" nb_NO.UTF-8)
debian13=false
checked=true
arm64=true
if [[ $release == 12 && (${CI:-} == true || ${QUIBBET_DEBIAN13_TEST:-} == 1) ]]; then
  debian13=true
  locales=("$plain")
elif [[ $release == 13 && ${QUIBBET_DEBIAN13_SHARE:-} == 1 ]]; then
  locales=(nb_NO.UTF-8)
  checked=false
  arm64=false
fi

has_norwegian() { locale -a 2>/dev/null | grep -qi '^nb_NO\.utf-\?8$'; }
mapfile -t missing < <(missing_packages "$(debian_packages "$root")")
echo "== what this changes on the machine"
if ((${#missing[@]})); then
  echo "run-tests: installs the missing Debian packages (apt-get, as root or with sudo): ${missing[*]}"
else
  echo "run-tests: installs no package (every one of $(debian_packages "$root" | sed "s|^$root/||") is installed)"
fi
if [[ $quick == false ]] && ! has_norwegian; then
  echo "run-tests: makes the nb_NO.UTF-8 locale (localedef, as root or with sudo), which the second pass of the tests runs under"
fi
if [[ $quick == false && (${CI:-} == true || ${QUIBBET_PACKAGE_TEST:-} == 1) ]]; then
  echo "run-tests: installs the game's own Debian package and purges it again (scripts/test-package.sh)"
fi
if [[ $quick == false && $arm64 == true && (${CI:-} == true || ${QUIBBET_ARM64_TEST:-} == 1) ]]; then
  echo "run-tests: adds arm64 to dpkg's architectures and installs what deps/debian-packages-arm64.txt lists, if missing (scripts/test-arm64.sh)"
fi
if [[ $quick == false && $debian13 == true ]]; then
  echo "run-tests: makes or refreshes a Debian 13 system (mmdebstrap, as root or with sudo) and builds and tests in it, outside the checkout (scripts/test-debian13.sh)"
fi
if [[ $quick == true || $checked == false ]]; then
  echo "run-tests: builds in build/ in the checkout"
else
  echo "run-tests: builds in build/ and build-asan/ in the checkout; fuzzing saves an input that breaks a target in tests/fuzz/<target>/crashes/"
fi
# The benchmarks are built with the tests, so that they cannot fall behind the code.
export QUIBBET_BENCHMARKS=ON
"$root/scripts/setup.sh" "$build"

status=0
jobs=$(nproc 2>/dev/null || echo 2)
# What a test without a limit of its own may take before ctest ends it as hung: several times
# the longest one's time on two cores under the sanitizers (about 3 minutes).
test_limit=600
export QUIBBET_TEST_LIMIT=$test_limit
run_ctest() { # locale
  echo "== tests under LC_ALL=$1"
  (cd "$build" && LC_ALL=$1 LANG=$1 ctest --output-on-failure --parallel "$jobs" --timeout "$test_limit") || status=1
}

if [[ $quick == true ]]; then
  run_ctest "$plain"
  exit $status
fi

if ! has_norwegian; then
  echo "run-tests: making the nb_NO.UTF-8 locale"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo localedef -i nb_NO -f UTF-8 nb_NO.UTF-8
fi
# Without it the second pass would quietly run under the C locale again.
has_norwegian || { echo "run-tests: the nb_NO.UTF-8 locale is missing" >&2; exit 1; }

echo "== second build"
"$root/scripts/check-noop-build.sh" "$build" || status=1
echo "== formatting"
"$root/scripts/format.sh" --check || status=1
echo "== clang-tidy"
"$root/scripts/clang-tidy.sh" "$build" || status=1

for loc in "${locales[@]}"; do
  run_ctest "$loc"
done

# Installs the Debian package, starts the installed game and removes it again: in CI, or
# when asked (QUIBBET_PACKAGE_TEST=1); a developer's own packages are left alone otherwise.
echo "== package"
"$root/scripts/test-package.sh" "$build" || status=1
if [[ $arm64 == true ]]; then
  # The arm64 package cross-built and started under qemu (in CI, or with QUIBBET_ARM64_TEST=1).
  "$root/scripts/test-arm64.sh" "$build" || status=1
fi
if [[ $checked == true ]]; then
  # The same tests again under the sanitizers, in build-asan.
  "$root/scripts/checked-tests.sh" "$root/build-asan" || status=1
fi
if [[ $debian13 == true ]]; then
  echo "== Debian 13"
  QUIBBET_DEBIAN13_TEST=1 QUIBBET_DEBIAN13_SHARE=1 "$root/scripts/test-debian13.sh" || status=1
fi
exit $status
