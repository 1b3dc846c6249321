#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds the game (only the game: the tests
# are built by scripts/run-tests.sh) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" quibbet
exec "$root/build/quibbet" "$@"
