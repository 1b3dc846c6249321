#!/usr/bin/env bash
# Starts the game as a program, offscreen, and waits for its first frame; then ends it as the
# system would (SIGTERM) and checks that it quit cleanly and saved its store.
#
#   packaging/first-frame.sh [--loaded FILE] [--plugin NAME] [--emulator QEMU] [--wayland SOCKET] PROGRAM
#
# --loaded FILE writes the shared objects the game has loaded at its first frame to FILE,
# one a line, for a caller that checks where they come from.
# --plugin NAME waits after the first frame, FRAME_LIMIT seconds at most, until the game has
# loaded its plugin of that file name (the sounds, which come after the frame), and fails if it
# does not; --loaded then lists what the game had loaded by then.
# --emulator QEMU runs a program built for another architecture under qemu's user-mode
# emulator (qemu-aarch64-static, say), with that architecture's libraries from this machine's
# multiarch folders (QEMU_LD_PREFIX, / unless set), and allows it FRAME_LIMIT seconds (60).
# --wayland SOCKET shows it on the Wayland compositor listening on SOCKET (a path) instead,
# with the caller's QT_QUICK_BACKEND.
#
# The game runs with a bare environment (no library, plugin or QML paths), from a scratch
# folder with a scratch home, so a game that finds its QML, pictures or plugins only beside
# its build fails here. The frame is seen through Qt's own render-loop log (the logging rule
# below is Qt's switch, not one of the game's). Anything the game says on stderr besides that
# log, and besides the lines of a machine without sound, fails the run, and is shown.
set -euo pipefail
usage="usage: first-frame.sh [--loaded FILE] [--plugin NAME] [--emulator QEMU] [--wayland SOCKET] PROGRAM"
loaded=
plugin=
platform=(QT_QPA_PLATFORM=offscreen)
run_with=()
while [[ ${1:-} == --* ]]; do
  case $1 in
    --loaded) loaded=${2:?$usage} ;;
    --plugin) plugin=${2:?$usage} ;;
    --emulator)
      emulator=$(command -v "${2:?$usage}") || { echo "first-frame: there is no $2 here" >&2; exit 1; }
      run_with=("$emulator")
      ;;
    --wayland)
      platform=(QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$(realpath -e "${2:?$usage}")")
      # The caller's choice of renderer (QT_QUICK_BACKEND=software for a compositor without a GPU).
      [[ -n ${QT_QUICK_BACKEND:-} ]] && platform+=(QT_QUICK_BACKEND="$QT_QUICK_BACKEND")
      ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift 2
done
program=$(realpath -e "${1:?$usage}")
[[ -x $program ]] || { echo "first-frame: $program is not a program" >&2; exit 1; }
frame_limit=${FRAME_LIMIT:-60}
emulated=()
if ((${#run_with[@]})); then
  emulated=(QEMU_LD_PREFIX="${QEMU_LD_PREFIX:-/}")
fi

scratch=$(mktemp -d)
pid=
finish() {
  [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/run"
chmod 700 "$scratch/runtime"
said=$scratch/stderr

started=$(date +%s%N)
(cd "$scratch/run" && exec env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
  LANG=C.UTF-8 "${platform[@]}" QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true "${emulated[@]}" \
  "${run_with[@]}" "$program" >/dev/null 2>"$said") &
pid=$!

shown() { echo "--- what the game said:"; cat "$said"; echo "---"; }
# The basic render loop says "Frame rendered", the threaded one (on a GPU's surface) "frame rendered".
until grep -s -q -E "^qt.scenegraph.time.renderloop: (.* syncAndRender: )?[Ff]rame rendered" "$said"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    echo "first-frame: $program ended (exit status $status) before its first frame"
    shown
    exit 1
  fi
  if (($(date +%s%N) - started > frame_limit * 1000000000)); then
    echo "first-frame: $program drew no frame within $frame_limit s"
    shown
    exit 1
  fi
  sleep 0.05
done
frame_ms=$((($(date +%s%N) - started) / 1000000))
if [[ -n $plugin ]]; then
  until awk -v name="$plugin" '$6 ~ ("/" name "$") { found = 1 } END { exit !found }' "/proc/$pid/maps" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - started > frame_limit * 1000000000)); then
      echo "first-frame: $program loaded no $plugin within $frame_limit s"
      shown
      exit 1
    fi
    sleep 0.05
  done
fi
if [[ -n $loaded ]]; then
  awk '$6 ~ /\.so(\.[0-9.]+)?$/ { print $6 }' "/proc/$pid/maps" | sort -u >"$loaded"
fi

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
if ((status != 0)); then
  echo "first-frame: $program did not end cleanly on SIGTERM (exit status $status)"
  shown
  exit 1
fi
store=$scratch/home/.local/share/quibbet/store.json
if ! grep -q '"WoerterLaender"' "$store" 2>/dev/null; then
  echo "first-frame: $program saved no seeded store in $store"
  shown
  exit 1
fi
# What Qt says besides, and only that: the render-loop log asked for above; Qt Multimedia's lines of
# a machine without sound (6.4's PulseAudio backend; 6.8's FFmpeg backend), and the FFmpeg
# backend's three lines as it loads, which 6.8 says at every start with sound (its info category is
# on by default).
expected=(
  '^qt\.scenegraph\.time\.renderloop: '
  '^PulseAudioService: pa_context_connect\(\) failed$'
  '^No audio device detected$'
  '^qt\.multimedia\.soundeffect: Failed to update audio output\. No audio devices available\.$'
  '^qt\.multimedia\.ffmpeg: Using Qt multimedia with FFmpeg version [^ ]+ [LG]+PL version [0-9.]+ or later$'
  '^qt\.multimedia\.ffmpeg: Available HW (de|en)coding frameworks:( [[:alnum:]_]+)*$'
)
unexpected=$(grep -v -E "$(IFS='|'; echo "${expected[*]}")" "$said" || true)
if [[ -n $unexpected ]]; then
  echo "first-frame: $program drew its first frame but said more than it should:"
  echo "$unexpected"
  exit 1
fi
echo "first-frame: $program drew its first frame after ${frame_ms} ms, quit cleanly and saved its store"
