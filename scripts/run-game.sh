#!/usr/bin/env bash
# Sets everything up on a fresh machine, builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/quibbet" "$@"
