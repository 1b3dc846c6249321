#!/usr/bin/env bash
# Formats our C++ sources with .clang-format (clang-format 14, as Debian 12 has it).
# Run it before committing. QML is not formatted: Qt 6.4's qmlformat spreads every
# one-line object over many lines and moves inline components.
# Usage: scripts/format.sh            formats every source in place
#        scripts/format.sh --check    changes nothing; fails, naming each line, where one is not formatted
#        scripts/format.sh --staged   the same check of the sources staged for commit, as staged
#                                     (what the pre-commit hook of scripts/install-hooks.sh runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mode=format
case ${1:-} in
  '') ;;
  --check) mode=check ;;
  --staged) mode=staged ;;
  *) echo "usage: scripts/format.sh [--check | --staged]" >&2; exit 2 ;;
esac

format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $format ]]; then
  echo "format: clang-format is missing; scripts/setup.sh installs it" >&2
  exit 1
fi
# Another version lays some lines out otherwise, and the check would fail on them.
if ! "$format" --version | grep -q 'version 14\.'; then
  # Debian 13 has no clang-format 14 (its 19 breaks a call with a lambda argument otherwise); the
  # sources are the same on both releases, and the Debian 12 run checks them.
  # shellcheck source=lib/release.sh
  source "$root/scripts/lib/release.sh"
  if [[ $mode != format && $(debian_release) == 13 ]]; then
    echo "format: not checked on Debian 13, which has no clang-format 14 (found: $("$format" --version)); the Debian 12 run checks the same sources"
    exit 0
  fi
  echo "format: needs clang-format 14, found: $("$format" --version)" >&2
  exit 1
fi

folders=(app framework models rules store views skins tests tools bench)
if [[ $mode == staged ]]; then
  # Each staged source as the commit will hold it, whatever the working tree has since.
  mapfile -t staged < <(git diff --cached --name-only --diff-filter=ACMR -- "${folders[@]/%//*.h}" "${folders[@]/%//*.cpp}")
  unformatted=0
  for source in "${staged[@]}"; do
    git show ":$source" | "$format" --dry-run --Werror --style=file --assume-filename="$source" || unformatted=1
  done
  if ((unformatted)); then
    echo "format: the staged lines above are not formatted; run scripts/format.sh, stage the result and commit again" >&2
    exit 1
  fi
  echo "format: the ${#staged[@]} staged C++ sources are formatted"
  exit 0
fi
mapfile -t sources < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
if [[ $mode == format ]]; then
  "$format" -i --style=file "${sources[@]}"
elif ! "$format" --dry-run --Werror --style=file "${sources[@]}"; then
  echo "format: the lines above are not formatted; run scripts/format.sh and commit the result" >&2
  exit 1
else
  echo "format: all ${#sources[@]} C++ sources are formatted"
fi
