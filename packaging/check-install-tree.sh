#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would (prefix /usr) and checks what
# lands there: the program and its sound plugin, the manual page, the desktop entry, the
# AppStream metainfo, the icon in every size with the size its folder names, the copyright file
# and the fonts' licences, and nothing else (the Debian package moves the program to /usr/games
# and adds its changelog; scripts/test-package.sh checks that); then lets appstreamcli check the tree as a software centre reads it
# (metainfo, desktop entry and icon together).
#   packaging/check-install-tree.sh BUILD-DIR APP-ID ICON-SIZE...
set -euo pipefail
build=${1:?usage: check-install-tree.sh BUILD-DIR APP-ID ICON-SIZE...}
id=${2:?usage: check-install-tree.sh BUILD-DIR APP-ID ICON-SIZE...}
sizes=("${@:3}")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

DESTDIR=$tree cmake --install "$build" --prefix /usr >/dev/null
status=0
expect() {
  [[ -f $tree/$1 ]] || { echo "check-install-tree: /$1 is not installed"; status=1; }
}
expect usr/bin/quibbet
[[ -x $tree/usr/bin/quibbet ]] || { echo "check-install-tree: /usr/bin/quibbet is not executable"; status=1; }
expect usr/lib/quibbet/plugins/libquibbet_sounds.so
expect usr/share/man/man6/quibbet.6
expect "usr/share/applications/$id.desktop"
expect "usr/share/metainfo/$id.metainfo.xml"
expect "usr/share/icons/hicolor/scalable/apps/$id.svg"
expect usr/share/doc/quibbet/copyright
expect usr/share/doc/quibbet/ComicNeue-LICENSE.txt
expect usr/share/doc/quibbet/Quicksand-LICENSE.txt
for size in "${sizes[@]}"; do
  png=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  expect "$png"
  if [[ -f $tree/$png ]] && ! file -b "$tree/$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA"; then
    echo "check-install-tree: /$png is not a $size x $size PNG with transparency: $(file -b "$tree/$png")"
    status=1
  fi
done
# Nothing else: the tests and tools of the build stay out of the installed game.
unexpected=$(find "$tree" -type f -printf '%P\n' | grep -v -E \
  "^usr/bin/quibbet$|^usr/lib/quibbet/plugins/libquibbet_sounds\.so$|^usr/share/(man/man6/quibbet\.6|applications/$id\.desktop|metainfo/$id\.metainfo\.xml|icons/hicolor/[^/]+/apps/$id\.(png|svg)|doc/quibbet/(copyright|[A-Za-z]+-LICENSE\.txt))$" || true)
if [[ -n $unexpected ]]; then
  echo "check-install-tree: installs files that are not the game's:"
  echo "$unexpected"
  status=1
fi
if ! appstreamcli validate-tree --no-net --pedantic --strict "$tree"; then
  echo "check-install-tree: appstreamcli does not accept the installed tree"
  status=1
fi
((status == 0)) && echo "check-install-tree: the installed tree holds the game and nothing else, and validates"
exit $status
