#!/usr/bin/env bash
# The test command on Debian 13 ("trixie", Qt 6.8) from a Debian 12 machine: makes a Debian 13
# system in a folder outside the checkout with mmdebstrap, from deps/debian13-packages.txt,
# and runs scripts/run-tests.sh inside it with the checkout bound in. The system is kept
# between runs and made anew when the package list (or the way it is made) changes: a hash
# of both is stored beside it. Inside, the test command builds in build dirs of their own,
# kept beside the system and laid over the checkout's build/, build-asan/ and build-arm64/
# for that run alone, so they never mix with the Debian 12 ones.
#
#   scripts/test-debian13.sh [run-tests options]    e.g. --quick
#
# It runs only when asked (QUIBBET_DEBIAN13_TEST=1), as root or with sudo that asks no
# password; otherwise it says so and does nothing. The folder is QUIBBET_DEBIAN13_DIR, by
# default /var/cache/quibbet-debian13 for root and ${XDG_CACHE_HOME:-~/.cache}/quibbet-debian13
# for anyone else. CI, QUIBBET_WERROR, QUIBBET_FUZZ_SECONDS, QUIBBET_PACKAGE_TEST,
# QUIBBET_ARM64_TEST and QUIBBET_DEBIAN13_SHARE (the test command's share of a CI run,
# scripts/run-tests.sh) are passed in; nothing else of the caller's environment is. In CI a
# run that cannot be made is a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
list=$root/deps/debian13-packages.txt
started=$SECONDS

skip() {
  echo "debian13: not run: $1"
  if [[ ${CI:-} == true ]]; then
    echo "debian13: CI must run this test" >&2
    exit 1
  fi
  exit 0
}

if [[ ${QUIBBET_DEBIAN13_TEST:-} != 1 ]]; then
  skip "it makes a Debian 13 system of about 1.8 GB and builds the game in it; QUIBBET_DEBIAN13_TEST=1 asks for that"
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    skip "making and entering the system needs root or sudo without a password"
  fi
fi
if [[ $(id -u) -eq 0 ]]; then
  dir=${QUIBBET_DEBIAN13_DIR:-/var/cache/quibbet-debian13}
else
  dir=${QUIBBET_DEBIAN13_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quibbet-debian13}
fi
dir=$(realpath -m "$dir")
if [[ $(realpath "$root")/ == "$dir"/* || $dir/ == "$(realpath "$root")"/* ]]; then
  echo "debian13: $dir lies in the checkout or holds it; give the system a folder of its own" >&2
  exit 1
fi

if ! command -v mmdebstrap >/dev/null; then
  echo "debian13: installing mmdebstrap"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap >/dev/null
fi

"${as_root[@]}" mkdir -p "$dir"
# One run at a time per system: the package check inside installs and purges the game there.
exec 9>"${TMPDIR:-/tmp}/quibbet-debian13-$(printf '%s' "$dir" | sha256sum | cut -c1-16).lock"
flock 9

# Debian 13 from the archive this machine's apt uses for Debian 12, with its updates and
# security fixes.
# shellcheck disable=SC2016 # apt's own fields
site() { apt-get indextargets --format '$(REPO_URI) $(LABEL)' 'Identifier: Packages' 2>/dev/null | awk -v l="$1" '$2 == l { print $1; exit }'; }
archive=$(site Debian)
security=$(site Debian-Security)
[[ -n $archive ]] || { echo "debian13: this machine's apt has no Debian archive to take Debian 13 from" >&2; exit 1; }
sources=("deb ${archive%/} trixie main" "deb ${archive%/} trixie-updates main")
[[ -n $security ]] && sources+=("deb ${security%/} trixie-security main")

mapfile -t packages < <(grep -v -E '^\s*(#|$)' "$list" | sort -u)
options=(--mode=root --variant=apt --format=directory "--include=$(
  IFS=,
  echo "${packages[*]}"
)" --aptopt='APT::Install-Recommends "false"' --dpkgopt='path-exclude=/usr/share/doc/*'
  --dpkgopt='path-include=/usr/share/doc/*/copyright' --dpkgopt='path-exclude=/usr/share/man/*')
# The sources are not part of the key: another mirror of the same archive makes the same system.
key=$(printf '%s\n' "${packages[@]}" "${options[@]}" | sha256sum | cut -d' ' -f1)
system=$dir/system

# Mount points of an earlier run are in that run's own mount namespace, which has ended; a
# folder with something still mounted in it is never removed.
remove() {
  if findmnt --list --noheadings --output TARGET | grep -q "^$1\(/\|$\)"; then
    echo "debian13: something is mounted under $1; not removing it" >&2
    exit 1
  fi
  "${as_root[@]}" rm -rf --one-file-system "$1"
}

if [[ -f $dir/system.sha256 && $(cat "$dir/system.sha256") == "$key" && -x $system/usr/bin/cmake ]]; then
  echo "debian13: the Debian 13 system in $system is up to date"
else
  echo "debian13: making a Debian 13 system in $system (${#packages[@]} packages)"
  remove "$system.new"
  making=$SECONDS
  # Bounded, so that a stalled download fails the run rather than holding it.
  "${as_root[@]}" timeout 30m mmdebstrap --quiet "${options[@]}" trixie "$system.new" "${sources[@]}" </dev/null
  remove "$system"
  "${as_root[@]}" rm -f "$dir/system.sha256"
  "${as_root[@]}" mv "$system.new" "$system"
  echo "$key" | "${as_root[@]}" tee "$dir/system.sha256" >/dev/null
  echo "debian13: made in $((SECONDS - making)) s, $("${as_root[@]}" du -sh --one-file-system "$system" | cut -f1)"
fi
# shellcheck disable=SC2016 # expanded inside the system
echo "debian13: $("${as_root[@]}" chroot "$system" sh -c '. /etc/os-release; echo "$PRETTY_NAME"'), Qt $(
  "${as_root[@]}" chroot "$system" dpkg-query --show --showformat='${Version}' qt6-base-dev
)"

# The build dirs of this checkout inside Debian 13, named by the checkout's path so that two
# clones on one machine keep theirs apart.
src=$(realpath "$root")
builds=$dir/builds/$(printf '%s' "$src" | sha256sum | cut -c1-16)
build_dirs=(build build-asan build-arm64)
for b in "${build_dirs[@]}"; do
  "${as_root[@]}" mkdir -p "$builds/$b"
  # The mount point; an empty folder is what a fresh checkout's build would start from anyway.
  [[ -d $src/$b ]] || mkdir "$src/$b"
done

passed=()
for name in CI QUIBBET_WERROR QUIBBET_FUZZ_SECONDS QUIBBET_PACKAGE_TEST QUIBBET_ARM64_TEST QUIBBET_DEBIAN13_SHARE; do
  [[ -n ${!name:-} ]] && passed+=("$name=${!name}")
done

echo "== debian13: scripts/run-tests.sh $*"
entered=$SECONDS
status=0
# A mount and PID namespace of its own: a fresh /proc, the machine's /sys and /dev (with a
# private /dev/shm), a private /tmp and /run, the checkout at its own path and the build dirs
# over the checkout's. All of it ends with the run.
# shellcheck disable=SC2016 # the inner shell expands them
"${as_root[@]}" unshare --mount --pid --fork --kill-child --uts --ipc --propagation private -- bash -c '
  set -euo pipefail
  system=$1 src=$2 builds=$3 count=$4
  shift 4
  build_dirs=("${@:1:count}")
  shift "$count"
  # The system a mount of its own, so that its / is one: unshare --mount inside (the package
  # check hides the checkout from the game so) sets / private and fails on a plain folder.
  mount --bind "$system" "$system"
  mount -t proc proc "$system/proc"
  mount --rbind /sys "$system/sys"
  mount --rbind /dev "$system/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$system/dev/shm"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$system/tmp"
  mount -t tmpfs -o mode=755,nosuid,nodev tmpfs "$system/run"
  touch "$system/etc/resolv.conf"
  mount --bind -o ro /etc/resolv.conf "$system/etc/resolv.conf"
  mkdir -p "$system$src"
  mount --bind "$src" "$system$src"
  for b in "${build_dirs[@]}"; do
    mount --bind "$builds/$b" "$system$src/$b"
  done
  hostname quibbet-debian13
  exec chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" "$@"
' _ "$system" "$src" "$builds" "${#build_dirs[@]}" "${build_dirs[@]}" \
  "${passed[@]}" bash -c 'cd "$1" && shift && exec scripts/run-tests.sh "$@"' _ "$src" "$@" || status=$?

echo "debian13: the test command took $((SECONDS - entered)) s inside Debian 13, $((SECONDS - started)) s in all; it ended with $status"
exit $status
