# shellcheck shell=bash
# Sourced by the package checks (scripts/test-package.sh, scripts/test-arm64.sh).

# lintian_clean PREFIX DEB: runs Debian's package checker on DEB and prints its verdict after
# PREFIX; fails on any error, warning or note it reports (the package's own overrides, each
# with its reason, in packaging/debian/lintian-overrides, are what it is told to let pass).
lintian_clean() {
  local prefix=$1 deb=$2 said
  if ! command -v lintian >/dev/null; then
    echo "$prefix lintian is missing (Debian's lintian package; scripts/setup.sh installs it)"
    return 1
  fi
  said=$(mktemp)
  # It warns on every run as root that it prefers not to be; the verdict is the same.
  if lintian --display-info --fail-on error,warning,info "$deb" >"$said" 2>&1; then
    echo "$prefix lintian $(lintian --print-version): no error, warning or note"
    rm -f "$said"
    return 0
  fi
  echo "$prefix lintian $(lintian --print-version) does not accept $(basename "$deb"):"
  grep -v '^running with root privileges is not recommended!$' "$said"
  rm -f "$said"
  return 1
}

# hardened PREFIX PROGRAM [SHARED-OBJECT...]: checks that the program carries Debian's
# hardening (a position-independent program, stack protector, fortified libc calls) and that it
# and each shared object are linked with a read-only relocation table bound at start (relro,
# bindnow); prints what is missing after PREFIX and fails, or prints that all is there.
hardened() {
  local prefix=$1 program=$2 object line missing=() symbols
  symbols=$(readelf --dyn-syms --wide "$program")
  readelf --file-header "$program" | grep -q 'Type: *DYN' || missing+=("$program is not position-independent")
  grep -q ' __stack_chk_fail' <<<"$symbols" || missing+=("$program has no stack protector")
  grep -q -E ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || missing+=("$program calls no fortified libc function")
  for object in "${@:2}"; do
    readelf --program-headers --wide "$object" | grep -q GNU_RELRO || missing+=("$object has no read-only relocations (relro)")
    readelf --dynamic --wide "$object" | grep -q -E 'BIND_NOW|FLAGS_1.* NOW' || missing+=("$object is not bound at start (bindnow)")
  done
  if ((${#missing[@]})); then
    for line in "${missing[@]}"; do echo "$prefix $line"; done
    return 1
  fi
  echo "$prefix hardened: position-independent, stack protector, fortified calls, relro and bindnow"
}
