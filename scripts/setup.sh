#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds it. The
# packages are those of deps/debian-packages.txt (Debian 12), on Debian 13 those of
# deps/debian13-packages.txt.
# Usage: scripts/setup.sh [build-dir [target...]]   — idempotent; a second run installs
# and builds nothing. Without targets it builds everything, the tests included.
# QUIBBET_WERROR=ON or OFF in the environment sets the build's warnings-as-errors
# option, QUIBBET_BENCHMARKS=ON or OFF whether it builds the benchmarks; unset, a build
# dir keeps the value it has (off in a new one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
targets=("${@:2}")

# One list per Debian release, since some packages are named otherwise in each.
# shellcheck source=lib/release.sh
source "$root/scripts/lib/release.sh"
mapfile -t missing < <(missing_packages "$(debian_packages "$root")")
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The build dir is a folder of its own: never the checkout or a folder that holds it.
here=$(realpath -m "$build")
top=$(realpath "$root")
if [[ $top/ == "${here%/}"/* ]]; then
  echo "setup: $build holds the sources; give the build a folder of its own" >&2
  exit 1
fi

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null; }

# A build dir made with another generator (older checkouts used Make) cannot be
# switched in place: it is made anew.
if [[ -f $build/CMakeCache.txt && $(cached CMAKE_GENERATOR) != Ninja ]]; then
  echo "setup: $build was made with $(cached CMAKE_GENERATOR); making it anew with Ninja"
  rm -rf "$build"
fi

# An option given in the environment (ON or OFF) is set in the build dir; unset, the
# build dir keeps the value it has.
options=()
reconfigure=false
for option in QUIBBET_WERROR QUIBBET_BENCHMARKS; do
  case ${!option:-} in
    '') continue ;;
    ON | on | 1 | TRUE | true | YES | yes) value=ON ;;
    OFF | off | 0 | FALSE | false | NO | no) value=OFF ;;
    *) echo "setup: $option must be ON or OFF, not '${!option}'" >&2; exit 1 ;;
  esac
  options+=("-D$option=$value")
  [[ $(cached "$option") == "$value" ]] || reconfigure=true
done
# A new build dir is configured as CMakePresets.json's "base" says (Ninja, RelWithDebInfo).
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" --preset base -B "$build" "${options[@]}"
elif [[ $reconfigure == true ]]; then
  cmake "${options[@]}" "$build"
fi

jobs=$(nproc 2>/dev/null || echo 2)
if ((${#targets[@]})); then
  cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
else
  cmake --build "$build" --parallel "$jobs"
fi
