#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM Linux (the Debian 12 or 13 of Linux phones such as the
# PinePhone and the Librem 5, the release of this machine) and makes its Debian package,
# quibbet_<version>_arm64.deb (quibbet_1.0-1~deb13_arm64.deb on Debian 13), with the same CPack
# package as the x86-64 one and its dependencies worked out for arm64.
#
#   scripts/build-arm64-package.sh [build-dir]        (default: build-arm64 in the checkout)
#
# It adds arm64 to dpkg's architectures and installs what deps/debian-packages-arm64.txt lists
# (on Debian 13 deps/debian13-packages-arm64.txt) when something is missing (as root, or with
# sudo), builds the icon renderer for this machine in BUILD-DIR/host, then the game alone (no
# tests) with cmake/toolchain-aarch64-linux-gnu.cmake in BUILD-DIR, and leaves the package in
# BUILD-DIR/package. Run again, it installs and builds only what is missing or changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-arm64}")
started=$SECONDS
say() { echo "arm64: $*"; }
fail() { echo "arm64: $*" >&2; exit 1; }

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then as_root=(sudo); else as_root=(false); fi
fi

# shellcheck source=lib/release.sh
source "$root/scripts/lib/release.sh"
list=$root/deps/debian-packages-arm64.txt
[[ $(debian_release) == 13 ]] && list=$root/deps/debian13-packages-arm64.txt
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
native=$(dpkg --print-architecture)
# A name without an architecture is this machine's package (or one for all architectures): the
# arm64 one of the same name does not count.
installed() {
  local name=${1%%:*} arch=${1#*:}
  [[ $arch == "$1" ]] && arch=$native
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null | grep -q -E "^install ok installed ($arch|all)$"
}
missing=()
for p in "${wanted[@]}"; do
  installed "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  [[ ${as_root[0]:-} != false ]] || fail "installing ${missing[*]} needs root or sudo"
  # Not while the package test runs: it compares the machine's packages before and after.
  exec 9>"${TMPDIR:-/tmp}/quibbet-package-test.lock"
  flock 9
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    say "adding arm64 to dpkg's architectures"
    "${as_root[@]}" dpkg --add-architecture arm64
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q -o DPkg::Lock::Timeout=300
  # A source that names its architectures (deb822 "Architectures:", or "[arch=...]" in a
  # sources.list line) and leaves arm64 out has no arm64 package: say where to allow it.
  if [[ -z $(apt-cache policy qt6-base-dev:arm64 | sed -n 's/^ *Candidate: //p' | grep -v '(none)') ]]; then
    fail "apt offers no arm64 packages: allow arm64 in the Debian sources (on Debian 12 the
  'Architectures:' line of /etc/apt/sources.list.d/debian.sources, or [arch=...] in
  /etc/apt/sources.list; without such a line every architecture dpkg knows is allowed)"
  fi
  say "installing ${missing[*]}"
  "${as_root[@]}" apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
  exec 9>&-
fi
installed=$SECONDS

jobs=${QUIBBET_JOBS:-$(nproc 2>/dev/null || echo 2)}
# The icon renderer runs at build time, so it is built for this machine.
host=$build/host
if [[ ! -f $host/build.ninja ]]; then
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$build.host-configure.log" 2>&1 \
    || { cat "$build.host-configure.log"; fail "configuring the build machine's tools failed"; }
  rm -f "$build.host-configure.log"
fi
cmake --build "$host" --parallel "$jobs" --target quibbet_render_icon >/dev/null

# QUIBBET_WERROR=ON or OFF sets the warnings-as-errors option, as scripts/setup.sh does: the
# test command turns it on in CI, where the arm64 compiler's warnings count too.
options=()
[[ -n ${QUIBBET_WERROR:-} ]] && options+=("-DQUIBBET_WERROR=$QUIBBET_WERROR")
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchain-aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUIBBET_HOST_RENDER_ICON="$host/packaging/quibbet_render_icon" \
    "${options[@]}"
elif ((${#options[@]})); then
  cmake "${options[@]}" "$build" >/dev/null
fi
cmake --build "$build" --parallel "$jobs" --target quibbet quibbet_icons
built=$SECONDS

file -b "$build/quibbet" | grep -q 'ELF 64-bit LSB .*ARM aarch64' \
  || fail "$build/quibbet is no arm64 program: $(file -b "$build/quibbet")"
rm -rf "$build/package"
(cd "$build" && cpack --config "$build/CPackConfig.cmake" -B "$build/package" >"$build/cpack.log" 2>&1) \
  || { cat "$build/cpack.log"; fail "cpack failed"; }
debs=("$build"/package/quibbet_*_arm64.deb)
[[ -f ${debs[0]} ]] || { cat "$build/cpack.log"; fail "cpack made no quibbet_*_arm64.deb"; }
deb=${debs[0]}
say "installed packages in $((installed - started)) s, built in $((built - installed)) s, packaged in $((SECONDS - built)) s"
say "$deb, $(du -k "$deb" | cut -f1) KiB"
say "Depends: $(dpkg-deb --field "$deb" Depends)"
