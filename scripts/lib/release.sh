# shellcheck shell=bash
# Sourced by the scripts that do one thing otherwise on each Debian release.
# debian_release: prints the machine's Debian release (12, 13), empty elsewhere.
debian_release() {
  # shellcheck disable=SC1091 # the machine's own
  (. /etc/os-release 2>/dev/null && [[ ${ID:-} == debian ]] && echo "${VERSION_ID:-}") || true
}

# plain_locale: the locale of the tests' plain pass. Qt 6.8 (Debian 13) takes no locale but a
# UTF-8 one: under C it switches to C.UTF-8 and says so on every start, which the tests that read
# what the game says would take for the game's own; so there it is C.UTF-8, what Qt runs under.
plain_locale() {
  if [[ $(debian_release) == 13 ]]; then echo C.UTF-8; else echo C; fi
}
