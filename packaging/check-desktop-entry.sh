#!/usr/bin/env bash
# Validates a desktop entry with desktop-file-validate, failing on its hints and warnings
# too (the tool itself fails only on errors).
#   packaging/check-desktop-entry.sh FILE.desktop
set -euo pipefail
entry=${1:?usage: check-desktop-entry.sh FILE.desktop}
status=0
said=$(desktop-file-validate "$entry" 2>&1) || status=$?
if ((status != 0)) || [[ -n $said ]]; then
  echo "$said"
  echo "check-desktop-entry: $entry is not a clean desktop entry"
  exit 1
fi
echo "check-desktop-entry: $entry passes desktop-file-validate with nothing to say"
