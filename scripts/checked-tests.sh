#!/usr/bin/env bash
# The checked pass of the test command: builds everything with clang under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer in a build dir of its
# own and runs every test there; any report fails the test that caused it. Then each
# fuzz target (tests/fuzz) runs for QUIBBET_FUZZ_SECONDS (60; 0 skips fuzzing), all at
# once; an input that breaks one is saved in tests/fuzz/<target>/crashes/, where the
# normal tests replay it until it is mended (commit it with the mend).
# Usage: scripts/checked-tests.sh [build-dir]   (default build-asan; needs the packages
# that scripts/setup.sh installs). QUIBBET_WERROR=ON makes warnings errors, as in setup.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
fuzz_seconds=${QUIBBET_FUZZ_SECONDS:-60}
jobs=$(nproc 2>/dev/null || echo 2)

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null; }
options=(-DQUIBBET_SANITIZE=ON -DQUIBBET_FUZZ=ON)
[[ -n ${QUIBBET_WERROR:-} ]] && options+=("-DQUIBBET_WERROR=$QUIBBET_WERROR")
# A new build dir is configured as CMakePresets.json's "checked" says (clang, the sanitizers
# and the fuzzers).
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" --preset checked -B "$build" "${options[@]}"
elif [[ $(cached QUIBBET_SANITIZE) != ON || $(cached QUIBBET_FUZZ) != ON
        || (-n ${QUIBBET_WERROR:-} && $(cached QUIBBET_WERROR) != "$QUIBBET_WERROR") ]]; then
  cmake "${options[@]}" "$build" >/dev/null
fi
cmake --build "$build" --parallel "$jobs"

status=0
echo "== tests under the sanitizers"
# shellcheck source=lib/release.sh
source "$root/scripts/lib/release.sh"
plain=$(plain_locale)
# A test without a limit of its own is ended as hung after this (scripts/run-tests.sh).
(cd "$build" && LC_ALL=$plain LANG=$plain ctest --output-on-failure --parallel "$jobs" --timeout "${QUIBBET_TEST_LIMIT:-600}") || status=1

if ((fuzz_seconds > 0)); then
  echo "== fuzzing, ${fuzz_seconds} s a target"
  mapfile -t targets < <(cd "$root/tests/fuzz" && find . -mindepth 2 -maxdepth 2 -type d -name seeds | cut -d/ -f2 | sort)
  pids=()
  for target in "${targets[@]}"; do
    folder=$root/tests/fuzz/$target
    # What fuzzing learns stays in the build dir; the seeds in the checkout are only read.
    corpus=$build/fuzz-corpus/$target
    mkdir -p "$corpus" "$folder/crashes"
    # Sanitizer reports are findings here too: the fuzzer saves the input that caused them.
    # Its targets reach no Qt Quick, so the fast unwinder serves, many times faster.
    ASAN_OPTIONS=fast_unwind_on_malloc=1 "$build/tests/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$folder/crashes/" "$corpus" "$folder/seeds" >"$build/fuzz-$target.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    target=${targets[$i]}
    result=0
    wait "${pids[$i]}" || result=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$target.log" | tail -n 1)
    if ((result == 0)); then
      echo "fuzz: $target: ${runs:-?} inputs, no property broken"
    else
      status=1
      tail -n 40 "$build/fuzz-$target.log"
      echo "fuzz: $target broke after ${runs:-?} inputs; the input is in tests/fuzz/$target/crashes/" >&2
    fi
  done
fi
exit $status
