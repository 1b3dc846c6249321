#!/usr/bin/env bash
# Runs clang-tidy (clang-tidy 14, as Debian 12 has it) with the checks of .clang-tidy over our
# C++ sources as a build dir compiles them, one process a core; fails, naming each finding, where
# one has any. Run it after a build (the test command does): it reads the build's
# compile_commands.json and the files the build generates.
# A source found clean is not checked again until it, a header it includes, its compile command,
# .clang-tidy or clang-tidy changes: what it included is what the build last found it to include
# (ninja -t deps), and a mark of each clean source is kept in <build-dir>/clang-tidy/.
# Usage: scripts/clang-tidy.sh [build-dir]   (default build; a Ninja build dir, as setup.sh makes)
# QUIBBET_TIDY_JOBS sets how many run at once (the number of cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
# Another version runs other checks under the same names and finds other things.
if [[ -z $tidy ]] || ! "$tidy" --version | grep -q 'version 14\.'; then
  # shellcheck source=lib/release.sh
  source "$root/scripts/lib/release.sh"
  if [[ $(debian_release) == 13 ]]; then
    echo "clang-tidy: not run on Debian 13, which has no clang-tidy 14; the Debian 12 run checks the same sources"
    exit 0
  fi
  if [[ -z $tidy ]]; then
    echo "clang-tidy: clang-tidy is missing; scripts/setup.sh installs it" >&2
  else
    echo "clang-tidy: needs clang-tidy 14, found: $("$tidy" --version | grep -i version)" >&2
  fi
  exit 1
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "clang-tidy: $build has no compile_commands.json; build it first (scripts/setup.sh)" >&2
  exit 1
fi
jobs=${QUIBBET_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
marks=$build/clang-tidy
mkdir -p "$marks"

# Our sources among the build's compile commands, each with the key of what it was checked
# against; those whose key has a mark are left out.
plan=$(python3 - "$build" "$root" "$marks" "$tidy" <<'EOF'
import hashlib, json, os, re, shlex, subprocess, sys

build, root, marks, tidy = sys.argv[1:]
ours = ('app', 'bench', 'framework', 'models', 'rules', 'skins', 'store', 'tests', 'tools', 'views')
base = hashlib.sha256()
base.update(subprocess.run([tidy, '--version'], capture_output=True, check=True).stdout)
with open(os.path.join(root, '.clang-tidy'), 'rb') as config:
    base.update(config.read())

entries = {}
for entry in json.load(open(os.path.join(build, 'compile_commands.json'))):
    source = os.path.realpath(os.path.join(entry['directory'], entry['file']))
    relative = os.path.relpath(source, root)
    if relative.split(os.sep)[0] not in ours:
        continue
    words = shlex.split(entry['command'])
    output = words[words.index('-o') + 1] if '-o' in words else None
    entries[source] = (entry['command'], output)

# What each object was built from, as Ninja recorded it.
outputs = [output for _, output in entries.values() if output]
deps = {}
listing = subprocess.run(['ninja', '-C', build, '-t', 'deps', *outputs], capture_output=True, text=True)
current = None
for line in listing.stdout.splitlines():
    head = re.match(r'^(\S.*): #deps \d+, deps mtime \d+ \((VALID|STALE)\)$', line)
    if head:
        current = head.group(1) if head.group(2) == 'VALID' else None
        if current:
            deps[current] = []
    elif line.startswith('    ') and current:
        deps[current].append(line.strip())

seen = {}
def digest(path):
    path = os.path.join(build, path)
    if path not in seen:
        try:
            with open(path, 'rb') as f:
                seen[path] = hashlib.sha256(f.read()).hexdigest()
        except OSError:
            seen[path] = 'missing'
    return seen[path]

current = set()
for source in sorted(entries):
    command, output = entries[source]
    if output not in deps:
        print(source, 'unknown')  # never built, or built before the last change: always checked
        continue
    key = base.copy()
    key.update(command.encode())
    for path in deps[output]:
        key.update(path.encode() + b'\0' + digest(path).encode())
    mark = key.hexdigest()
    current.add(mark)
    if not os.path.exists(os.path.join(marks, mark)):
        print(source, mark)
# The marks of what the sources no longer are.
for mark in os.listdir(marks):
    if mark not in current:
        os.remove(os.path.join(marks, mark))
EOF
)
mapfile -t pending <<<"$plan"
[[ -z $plan ]] && pending=()

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
check() { # source key log-folder
  local log
  log=$3/$(printf '%s' "$1" | tr '/' '_')
  if "$tidy" -p "$build" --quiet "$1" >"$log" 2>"$log.err"; then
    [[ $2 == unknown ]] || : >"$marks/$2"
    rm -f "$log" "$log.err"
  else
    # What clang-tidy says of itself on every run is no finding.
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^[0-9]+ warnings? treated as errors?$' \
      "$log.err" >>"$log" || true
    rm -f "$log.err"
  fi
}
export -f check
export tidy build marks
if ((${#pending[@]})); then
  # xargs puts each source and its key after the log folder.
  # shellcheck disable=SC2016 # expanded by the shell that xargs starts
  printf '%s\n' "${pending[@]}" | xargs -P "$jobs" -n 2 bash -c 'check "$2" "$3" "$1"' _ "$logs" || true
fi

mapfile -t failed < <(find "$logs" -type f | sort)
if ((${#failed[@]})); then
  cat "${failed[@]}"
  echo "clang-tidy: ${#failed[@]} of our sources have findings (above); mend them, or silence one that is no fault with NOLINT(check) and the reason" >&2
  exit 1
fi
echo "clang-tidy: no findings (${#pending[@]} sources checked, the others unchanged since they were found clean)"
