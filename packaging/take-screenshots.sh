#!/usr/bin/env bash
# Takes the AppStream screenshots (packaging/screenshots/) from the game itself, offscreen,
# at the desktop window's size, with build/tests/quibbet_shots. Run it again when a screen
# they show changes; the metainfo names them and says what each one shows.
#   packaging/take-screenshots.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots=${1:-$root/build}/tests/quibbet_shots
out=$root/packaging/screenshots
size=540x960
[[ -x $shots ]] || { echo "take-screenshots: build $shots first (scripts/setup.sh)" >&2; exit 1; }
mkdir -p "$out"
"$shots" $size "$out/hjem.png"
"$shots" $size "$out/kategorier.png" tap:Spill
# The first word of the animals with the scripted pick is "Sel": S and E right, five wrong.
"$shots" $size "$out/runde.png" tap:Spill tap:Dyr tap:S tap:B tap:C tap:E tap:D tap:F tap:G advance:3000
"$shots" $size "$out/to-spillere.png" "tap:To spillere" type:Ekorn
echo "take-screenshots: wrote" "$out"/*.png
