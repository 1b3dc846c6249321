# shellcheck shell=bash
# Sourced by the scripts that do one thing otherwise on each Debian release.
# debian_release: prints the machine's Debian release (12, 13), empty elsewhere.
debian_release() {
  # shellcheck disable=SC1091 # the machine's own
  (. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian ]] && echo "${VERSION_ID:-}") || true
}
