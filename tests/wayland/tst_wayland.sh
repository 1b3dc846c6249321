#!/usr/bin/env bash
# The game on Wayland, as a Linux phone's shell shows it: Debian's weston with its headless
# backend and its desktop shell, on a private runtime folder, once per screen:
#   - a phone upright (360 x 720) and turned (720 x 360): the installed-like game program starts
#     to its first frame and quits cleanly (packaging/first-frame.sh), and the window fills the
#     screen; upright, a round is played with a tap, a typed letter and the back key, and the
#     window goes between two frames however the game ends;
#   - a desktop (1280 x 1024): the phone-shaped window, resized from portrait to landscape.
#
# Qt Quick draws with its software renderer into shared-memory buffers, as in the other UI tests:
# headless weston has no GPU, and Mesa's software OpenGL deadlocks under the checked build's
# sanitizers.
#
#   tst_wayland.sh TEST-PROGRAM GAME-PROGRAM
set -euo pipefail
export QT_QUICK_BACKEND=software
here=$(cd "$(dirname "$0")" && pwd)
test_program=${1:?usage: tst_wayland.sh TEST-PROGRAM GAME-PROGRAM}
game_program=${2:?usage: tst_wayland.sh TEST-PROGRAM GAME-PROGRAM}
command -v weston >/dev/null || { echo "tst_wayland: needs Debian's weston" >&2; exit 1; }

scratch=$(mktemp -d)
weston_pid=
stop_weston() {
  if [[ -n $weston_pid ]]; then
    kill -TERM "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
  fi
}
trap 'stop_weston; rm -rf "$scratch"' EXIT
runtime=$scratch/runtime
mkdir -m 700 "$runtime"

# weston NAME WIDTH HEIGHT: a compositor on the socket $runtime/NAME, with a screen of that size.
weston_on() {
  local name=$1 width=$2 height=$3
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --shell=desktop-shell.so \
    --socket="$name" --width="$width" --height="$height" --idle-time=0 --no-config \
    </dev/null >"$scratch/weston-$name.log" 2>&1 &
  weston_pid=$!
  local waited=0
  # Ready once its socket is there and the shell's panel has been launched.
  until [[ -S $runtime/$name ]] && grep -q "launching '.*weston-desktop-shell'" "$scratch/weston-$name.log"; do
    if ! kill -0 "$weston_pid" 2>/dev/null || ((waited > 200)); then
      echo "tst_wayland: weston did not start:"
      cat "$scratch/weston-$name.log"
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  socket=$runtime/$name
}

status=0
# run SOCKET FUNCTION...: the test program's functions on that compositor.
run() {
  local display=$1
  shift
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland \
    QT_IM_MODULE=compose QT_LOGGING_RULES="qt.multimedia*=false" "$test_program" "$@" || status=1
}

for screen in 360x720 720x360 1280x1024; do
  echo "== tst_wayland: a screen of ${screen/x/ x }"
  weston_on "screen-$screen" "${screen%x*}" "${screen#*x}"
  if [[ $screen == 1280x1024 ]]; then
    run "$socket" turnsOnADesktop
  else
    "$here/../../packaging/first-frame.sh" --wayland "$socket" "$game_program" || status=1
    run "$socket" fillsAPhoneScreen
    [[ $screen == 360x720 ]] && run "$socket" playsOnAPhone endsBetweenFrames
  fi
  stop_weston
done
exit $status
