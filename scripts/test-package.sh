#!/usr/bin/env bash
# The Debian package as a player meets it: builds it from the build dir (cpack), has Debian's
# package checker (lintian) accept it with no error, warning or note, installs it with apt so
# that apt resolves its dependencies, checks the program's hardening and the installed desktop
# entry and metainfo, starts the installed game offscreen to its first frame with the checkout
# and the build hidden from it, and purges the package again, checking that the machine's
# packages and their marks are as they were and that none of the package's files is left.
#
#   scripts/test-package.sh [build-dir]
#
# It changes the machine's packages, so it runs only in CI (CI=true) or when asked
# (QUIBBET_PACKAGE_TEST=1), only as root or with sudo that asks no password, and never
# touches a quibbet package that was there before it started; otherwise it says so and does
# nothing (in CI that is a failure: CI must show the package works).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/loaded-objects.sh
source "$root/scripts/lib/loaded-objects.sh"
# shellcheck source=lib/package-checks.sh
source "$root/scripts/lib/package-checks.sh"
build=$(realpath -m "${1:-$root/build}")
started=$SECONDS

skip() {
  echo "package: not run: $1"
  if [[ ${CI:-} == true ]]; then
    echo "package: CI must run this test" >&2
    exit 1
  fi
  exit 0
}

if [[ ${CI:-} != true && ${QUIBBET_PACKAGE_TEST:-} != 1 ]]; then
  skip "it installs the game's package on this machine and purges it again; QUIBBET_PACKAGE_TEST=1 asks for that"
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    skip "it installs and removes a package, and needs root or sudo without a password"
  fi
fi

# One run at a time on a machine: a second would take the first one's package for one that
# was installed before.
exec 9>"${TMPDIR:-/tmp}/quibbet-package-test.lock"
flock 9

present() { dpkg-query --show --showformat='${db:Status-Abbrev}' quibbet 2>/dev/null | grep -qv '^un'; }
if present; then
  skip "a quibbet package is on this machine already ($(dpkg-query --show --showformat='${db:Status-Abbrev}${Version}' quibbet)); it is left as it is"
fi

scratch=$(mktemp -d)
chmod 755 "$scratch" # apt reads the package as its own unprivileged user
installed_by_us=false
# shellcheck disable=SC2317 # called by the trap
finish() {
  if [[ $installed_by_us == true ]] && present; then
    echo "package: removing the package after a failure"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 quibbet >/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT

snapshot() {
  dpkg-query --show --showformat='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort
  apt-mark showauto | sed 's/^/auto /' | sort
}

echo "== package: building"
cmake --build "$build" --target quibbet quibbet_icons >/dev/null
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"
  exit 1
}
debs=("$scratch"/out/quibbet_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "package: cpack made no single quibbet package" >&2; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
echo "package: Depends: $(dpkg-deb --field "$deb" Depends)"
echo "package: Recommends: $(dpkg-deb --field "$deb" Recommends)"
built=$SECONDS
status=0
lintian_clean "package:" "$deb" || status=1
checked=$SECONDS

snapshot >"$scratch/before"
echo "== package: installing with apt"
installed_by_us=true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "$deb" >"$scratch/apt.log" 2>&1 || {
  cat "$scratch/apt.log"
  exit 1
}
dpkg-query --listfiles quibbet | sort >"$scratch/files"
snapshot >"$scratch/installed"
mapfile -t brought < <(comm -13 <(grep -v '^auto ' "$scratch/before" | cut -d' ' -f1) \
  <(grep -v '^auto ' "$scratch/installed" | cut -d' ' -f1) | grep -v -E '^quibbet(:|$)')
if ((${#brought[@]})); then
  echo "package: apt installed for it: ${brought[*]}"
fi
installed=$SECONDS

echo "== package: the installed files"
program=/usr/games/quibbet
for file in $program /usr/share/man/man6/quibbet.6.gz /usr/share/applications/no.quibbet.game.desktop \
  /usr/share/metainfo/no.quibbet.game.metainfo.xml /usr/share/icons/hicolor/scalable/apps/no.quibbet.game.svg \
  /usr/share/icons/hicolor/48x48/apps/no.quibbet.game.png; do
  grep -qxF "$file" "$scratch/files" || { echo "package: $file is not in the package"; status=1; }
done
if readelf --dynamic $program | grep -qE 'RPATH|RUNPATH'; then
  echo "package: $program searches libraries where Debian keeps none:$(readelf --dynamic $program | grep -E 'RPATH|RUNPATH')"
  status=1
fi
mapfile -t plugins < <(grep -E '^/usr/lib/quibbet/.*\.so$' "$scratch/files")
hardened "package:" $program "${plugins[@]}" || status=1
"$root/packaging/check-desktop-entry.sh" /usr/share/applications/no.quibbet.game.desktop || status=1
appstreamcli validate --no-net --pedantic --strict /usr/share/metainfo/no.quibbet.game.metainfo.xml || status=1

echo "== package: the installed game, with the checkout and the build out of its sight, to its sounds"
cp "$root/packaging/first-frame.sh" "$scratch/first-frame.sh"
hide=("$root")
[[ $build/ == "$root"/* ]] || hide+=("$build")
# A private mount namespace lays empty folders over the checkout and the build for the game alone.
if "${as_root[@]}" unshare --mount -- true 2>/dev/null; then
  # shellcheck disable=SC2016 # the inner shell expands them
  "${as_root[@]}" unshare --mount -- bash -c 'count=$1; shift
    for dir in "${@:1:count}"; do mount -t tmpfs -o ro tmpfs "$dir" || exit 1; done
    shift "$count"; exec "$@"' _ "${#hide[@]}" "${hide[@]}" "$scratch/first-frame.sh" --loaded "$scratch/loaded" \
    --plugin libquibbet_sounds.so $program || status=1
elif [[ ${CI:-} == true ]]; then
  echo "package: cannot hide the checkout from the game here (no mount namespace)"
  status=1
else
  echo "package: no mount namespace here: the game runs with the checkout in sight"
  "$scratch/first-frame.sh" --loaded "$scratch/loaded" --plugin libquibbet_sounds.so $program || status=1
fi

# Every library and plugin the running game had loaded comes from a package that the game's
# package depends on, directly or through another: on a machine that has none of them, apt
# brings them all.
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances quibbet | grep -v '^ ' | sort -u >"$scratch/closure"
mapfile -t objects < <(grep -vxF $program "$scratch/loaded")
mapfile -t unowned < <(objects_outside_closure "$scratch/closure" strip "${objects[@]}")
if ((${#unowned[@]})); then
  echo "package: the game loaded what its dependencies do not bring: ${unowned[*]}"
  status=1
else
  echo "package: all ${#objects[@]} shared objects the game loaded come from its dependencies"
fi
ran=$SECONDS

echo "== package: purging it again"
# Only the game's package, and what apt brought for it alone: nothing that was here before.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 quibbet "${brought[@]}" \
  >"$scratch/purge.log" 2>&1 || {
  cat "$scratch/purge.log"
  exit 1
}
installed_by_us=false
snapshot >"$scratch/after"
if ! diff -u "$scratch/before" "$scratch/after"; then
  echo "package: the machine's packages are not as they were (above: - before, + after)"
  status=1
fi
left=()
while read -r file; do
  [[ -e $file && ! -d $file ]] && left+=("$file")
done <"$scratch/files"
if ((${#left[@]})); then
  echo "package: files left after the purge: ${left[*]}"
  status=1
fi

echo "package: built in $((built - started)) s, checked by lintian in $((checked - built)) s, installed in $((installed - checked)) s," \
  "game checked in $((ran - installed)) s, purged in $((SECONDS - ran)) s"
if ((status == 0)); then
  echo "package: built, accepted by lintian, installed, started to its first frame and purged; the machine is as it was"
fi
exit $status
