#!/usr/bin/env bash
# Builds the benchmarks (with the floor apps and the game itself) in their own build dir and prints
# the table of figures: the first painted frame seen from outside, start-up, memory, response and
# idle, each beside its floor. Not part of the tests.
# Usage: scripts/run-benchmarks.sh [build-dir] [bench/run.py options, e.g. --runs 7 --cores 2,3]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
[[ $# -gt 0 ]] && shift
"$root/scripts/setup.sh" "$build" quibbet
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIBBET_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j6 --target quibbet quibbet_bench quibbet_floor quibbet_plain_floor

# A private X server, as a player's desktop would give; llvmpipe serves OpenGL.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$build/xvfb.display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s $build/xvfb.display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$build/xvfb.display")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
python3 "$root/bench/run.py" "$build" "$@"
