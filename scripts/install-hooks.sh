#!/usr/bin/env bash
# Installs the checkout's git hooks: a pre-commit hook that refuses a commit whose C++ sources
# are not formatted as the commit holds them (scripts/format.sh --staged). The hook calls the
# script in the checkout, so it follows the script as it changes; running this again does no
# harm. A pre-commit hook of another's is left as it is. `git commit --no-verify` skips it.
# Usage: scripts/install-hooks.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Where git looks for hooks here (core.hooksPath, or the repository's own folder, which the
# worktrees of one repository share).
hooks=$(git rev-parse --git-path hooks)
hook=$hooks/pre-commit
mark="# Installed by Quibbet's scripts/install-hooks.sh"
if [[ -e $hook ]] && ! grep -qxF "$mark" "$hook"; then
  echo "install-hooks: $hook is not ours; left as it is (add 'scripts/format.sh --staged' to it by hand)" >&2
  exit 1
fi
mkdir -p "$hooks"
cat >"$hook.new" <<EOF
#!/bin/sh
$mark
# The C++ sources of the commit must be formatted (clang-format 14, .clang-format).
exec "\$(git rev-parse --show-toplevel)/scripts/format.sh" --staged
EOF
chmod +x "$hook.new"
mv "$hook.new" "$hook"
echo "install-hooks: $hook checks the format of every commit's C++ sources"
