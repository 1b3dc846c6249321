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

# debian_packages: the file listing the Debian packages the game needs on this release: Debian
# 13's on Debian 13 (some packages are named otherwise there), Debian 12's everywhere else.
debian_packages() { # checkout
  if [[ $(debian_release) == 13 ]]; then echo "$1/deps/debian13-packages.txt"; else echo "$1/deps/debian-packages.txt"; fi
}

# missing_packages: prints, one a line, the packages of the list that are not installed.
missing_packages() { # list-file
  local p
  grep -v -E '^\s*(#|$)' "$1" | while read -r p; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
