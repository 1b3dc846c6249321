#!/usr/bin/env bash
# Builds once more and fails if anything ran: right after a build, with nothing
# changed, no compile, link or code-generation step may be out of date.
# Usage: scripts/check-noop-build.sh [build-dir]   (a Ninja build dir, as setup.sh makes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [[ $generator != Ninja ]]; then
  echo "check-noop-build: $build is not a Ninja build dir (${generator:-no CMake cache}); run scripts/setup.sh" >&2
  exit 1
fi

# Ninja re-checks the globbed asset folders on every build; that check compiles nothing.
glob_check='Re-checking globbed directories'
out=$(cmake --build "$build" -- -d explain 2>&1) || {
  printf '%s\n' "$out"
  echo "check-noop-build: the second build failed" >&2
  exit 1
}
mapfile -t steps < <(printf '%s\n' "$out" | grep -E '^\[[0-9]+/[0-9]+\] ' | grep -v -F "$glob_check" || true)
if ((${#steps[@]})) || ! grep -q -x 'ninja: no work to do.' <<<"$out"; then
  echo "check-noop-build: a build with nothing changed ran ${#steps[@]} step(s):" >&2
  printf '  %s\n' "${steps[@]}" >&2
  echo "check-noop-build: why they ran (ninja -d explain; the first lines are the cause):" >&2
  printf '%s\n' "$out" | grep '^ninja explain:' | grep -v -E 'VerifyGlobs|verify_globs' | head -n 40 | sed 's/^/  /' >&2
  exit 1
fi
echo "check-noop-build: a second build did nothing"
