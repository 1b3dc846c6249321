#!/usr/bin/env bash
# The arm64 package, built and started as far as this machine can: cross-builds it
# (scripts/build-arm64-package.sh), has lintian accept it and checks its hardening, starts the packaged game under qemu's user-mode emulator
# offscreen to its first frame from a fresh data folder (packaging/first-frame.sh: the seeded
# store, a clean exit on SIGTERM), checks that everything it loaded is arm64 and comes from its
# dependencies, and checks its file list and dependencies against the x86-64 package made from
# BUILD-DIR.
#
#   scripts/test-arm64.sh [build-dir [arm64-build-dir]]   (build, build-arm64 in the checkout)
#
# It installs the cross build's packages the first time, so it runs in CI (CI=true) or when
# asked (QUIBBET_ARM64_TEST=1), and otherwise says that it did not run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/loaded-objects.sh
source "$root/scripts/lib/loaded-objects.sh"
# shellcheck source=lib/package-checks.sh
source "$root/scripts/lib/package-checks.sh"
build=$(realpath -m "${1:-$root/build}")
arm64_build=$(realpath -m "${2:-$root/build-arm64}")
if [[ ${CI:-} != true && ${QUIBBET_ARM64_TEST:-} != 1 ]]; then
  echo "arm64: not run (it installs the arm64 cross build's packages; CI runs it, QUIBBET_ARM64_TEST=1 asks for it)"
  exit 0
fi
started=$SECONDS
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
problem() { echo "arm64: $*"; status=1; }

echo "== arm64: cross-building the package"
"$root/scripts/build-arm64-package.sh" "$arm64_build"
built=$SECONDS
debs=("$arm64_build"/package/quibbet_*_arm64.deb)
deb=${debs[0]}

echo "== arm64: the packaged game under qemu"
dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/games/quibbet
[[ $(dpkg-deb --field "$deb" Architecture) == arm64 ]] || problem "the package's architecture is $(dpkg-deb --field "$deb" Architecture)"
file -b "$program" | grep -q 'ELF 64-bit LSB .*ARM aarch64.*, stripped' || problem "/usr/games/quibbet is no stripped arm64 program: $(file -b "$program")"
if readelf --dynamic "$program" | grep -qE 'RPATH|RUNPATH'; then
  problem "/usr/games/quibbet searches libraries where Debian keeps none"
fi
lintian_clean "arm64:" "$deb" || status=1
hardened "arm64:" "$program" "$scratch"/root/usr/lib/quibbet/plugins/*.so || status=1
# A data folder of its own, and a slow emulated start allowed for. Debian 12's static emulator
# is qemu-user-static's; Debian 13's qemu-user is static itself.
emulator=qemu-aarch64-static
command -v $emulator >/dev/null || emulator=qemu-aarch64
FRAME_LIMIT=180 "$root/packaging/first-frame.sh" --loaded "$scratch/loaded" --emulator $emulator "$program" \
  | tee "$scratch/frame" || status=1
started_game=$SECONDS

# What the emulated game loaded: arm64 objects from the packages its package depends on.
if [[ -s $scratch/loaded ]]; then
  mapfile -t loaded <"$scratch/loaded"
  # The package's own objects (its sound plugin, which the game loads once its first frame is
  # out, so it may already be there) come from the unpacked package: arm64 programs of its own.
  objects=()
  for object in "${loaded[@]}"; do
    if [[ $object == "$scratch/root/"* ]]; then
      file -b "$object" | grep -q 'ELF 64-bit LSB .*ARM aarch64' || problem "the package's $object is no arm64 object"
    else
      objects+=("$object")
    fi
  done
  foreign=$(printf '%s\n' "${objects[@]}" | grep -v -E '^(/usr)?/lib/aarch64-linux-gnu/' || true)
  [[ -z $foreign ]] || problem "the game loaded objects that are not arm64 libraries: $foreign"
  mapfile -t depends < <(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/^ *([^ ]+).*/\1:arm64/' | sort -u)
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${depends[@]}" | grep -v '^ ' | sed -E '/:/!s/$/:arm64/' | sort -u >"$scratch/closure"
  mapfile -t unowned < <(objects_outside_closure "$scratch/closure" keep "${objects[@]}")
  if ((${#unowned[@]})); then
    problem "the game loaded what its dependencies do not bring: ${unowned[*]}"
  else
    echo "arm64: all ${#loaded[@]} shared objects the game loaded are arm64 and come from its package or its dependencies"
  fi
fi

echo "== arm64: against the x86-64 package"
cmake --build "$build" --target quibbet quibbet_icons >/dev/null
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/native" >"$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log"; exit 1; }
natives=("$scratch"/native/quibbet_*.deb)
native=${natives[0]}
contents() { dpkg-deb --contents "$1" | awk '{ print $6 }' | sort; }
if ! diff -u <(contents "$native") <(contents "$deb") >"$scratch/files.diff"; then
  problem "the two packages hold different files (- $(basename "$native"), + $(basename "$deb")):"
  cat "$scratch/files.diff"
fi
fields() { dpkg-deb --field "$1" "$2" | tr ',' '\n' | sed -E 's/^ +//; /^$/d' | sort -u; }
for field in Depends Recommends; do
  if ! diff -u <(fields "$native" $field) <(fields "$deb" $field) >"$scratch/depends.diff"; then
    problem "the two packages' $field differ (- $(basename "$native"), + $(basename "$deb")):"
    cat "$scratch/depends.diff"
  fi
done
[[ $(dpkg-deb --field "$native" Version) == "$(dpkg-deb --field "$deb" Version)" ]] || problem "the two packages' versions differ"
((status)) || echo "arm64: the same $(contents "$deb" | grep -cv '/$') files, the same dependencies and the same version as $(basename "$native")"

frame=$(sed -n 's/.* drew its first frame after \([0-9]*\) ms.*/\1/p' "$scratch/frame")
echo "arm64: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB ($(du -k "$native" | cut -f1) KiB for x86-64)"
echo "arm64: built and packaged in $((built - started)) s; the first frame under qemu after ${frame:-no} ms" \
  "(the check took $((started_game - built)) s); compared in $((SECONDS - started_game)) s"
((status == 0)) && echo "arm64: built, started under qemu to its first frame, and packaged as the x86-64 game is"
exit $status
