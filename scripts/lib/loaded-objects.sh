# Sourced by the package checks. objects_outside_closure CLOSURE ARCH OBJECT...: prints, one a
# line, each loaded object that no package listed in the file CLOSURE holds, with its owners.
# ARCH "keep" compares owners as dpkg names them ("libc6:arm64"), "strip" without the
# architecture, for a closure that lists plain names.
objects_outside_closure() {
  local closure=$1 arch=$2 object owners owner found line
  shift 2
  local -A owner_of=()
  # Debian 12 lists /lib's files under /lib, though they are reached through /usr/lib too.
  while IFS= read -r line; do
    owner_of[${line#*: }]=${line%%: *}
  done < <(dpkg-query --search "$@" "${@#/usr}" 2>/dev/null || true)
  for object in "$@"; do
    owners=${owner_of[$object]:-${owner_of[${object#/usr}]:-}}
    found=false
    for owner in ${owners//,/ }; do
      [[ $arch == strip ]] && owner=${owner%%:*}
      grep -qxF "$owner" "$closure" && found=true
    done
    [[ $found == true ]] || echo "$object (${owners:-no package})"
  done
}
