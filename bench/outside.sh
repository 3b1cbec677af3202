#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the main window's commands from outside at the limit of 65,534
# input characters, as a person meets them: the real program under an X
# server with a window manager, each command a key pressed with xdotool
# (Space on the command's button, which a mouse press moved from has given
# the focus), the time taken from the key to the last change of the memos'
# picture (bench/outside_probe.cpp; xdotool's own time counts). Beside it a
# plain window with two QPlainTextEdits of the memos' places, sizes and font
# (bench/plain_memos_window.cpp) receives the same final texts, each at a
# key. Program and plain window alternate, the first of the two changing
# from one repetition to the next; the report gives each command's medians
# and ranges (min-max) and the median and range of the ratios.
#
# Usage: bench/outside.sh <build-dir> [repetitions] [kinds...]
#   <build-dir> a Release build with the benchmarks (TAVIK_BUILD_BENCHMARKS);
#   repetitions default to 6; kinds: prose letters sevens (default all).
#
# Needs Xvfb, openbox, xdotool and xclip. Uses the X server that
# TAVIK_OUTSIDE_DISPLAY names, or starts Xvfb and openbox on a free display.
set -euo pipefail

readonly kSourceDir=$(cd "$(dirname "$0")/.." && pwd)
Fail() {
  echo "outside: FAIL: $*" >&2
  exit 1
}

[[ $# -ge 1 ]] || { echo "usage: $0 <build-dir> [repetitions] [kinds...]" >&2; exit 2; }
build_dir=$(cd "$1" && pwd)
repetitions=${2:-6}
shift $(($# >= 2 ? 2 : 1))
kinds=("$@")
((${#kinds[@]})) || kinds=(prose letters sevens)
for tool in xdotool xclip Xvfb openbox; do
  command -v "$tool" >/dev/null || Fail "$tool is missing"
done
ninja -C "$build_dir" tavik-codierung plain_memos_window outside_probe >/dev/null
readonly program="$build_dir/app/tavik-codierung"
readonly plain="$build_dir/bench/plain_memos_window"
readonly probe="$build_dir/bench/outside_probe"

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -n "${TAVIK_OUTSIDE_DISPLAY:-}" ]]; then
  export DISPLAY=$TAVIK_OUTSIDE_DISPLAY
else
  Xvfb -displayfd 3 -screen 0 1600x1000x24 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || Fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
export QT_QPA_PLATFORM=xcb

# The memos' rectangle in the window (both memos with their scroll bars).
readonly kRegion=(30 118 688 320)
# Places in the window: the input memo, the buttons, a place beside them.
readonly kMemo1=(372 188) kClean=(336 276) kGenerate=(128 484) kSwitch=(128 516)
readonly kRepeat=(336 484) kAside=(600 600)
readonly kSettleMs=400

Window() {  # pid: the pid's visible window, once it is mapped and stays the same
  local id last=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -n 1) || id=
    [[ -n "$id" && "$id" == "$last" ]] && { echo "$id"; return; }
    last=$id
    sleep 0.3
  done
  Fail "no window for pid $1"
}
Time() {  # window, xdotool arguments...: milliseconds from the key to the last change
  local window=$1
  shift
  "$probe" "$window" "${kRegion[@]}" "$kSettleMs" xdotool "$@"
}
Focus() {  # window, x, y: the button there takes the focus; nothing is clicked
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mousemove --window "$1" "${kAside[@]}" \
    mouseup 1
  sleep 0.3
}

# Program: paste the input, then clean, generate, block, groups, Wiederholen.
RunProgram() {  # window, kind
  local w=$1
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  xdotool mousemove --window "$w" "${kMemo1[@]}" click 1
  xdotool key ctrl+a ctrl+v
  sleep 2
  Focus "$w" "${kClean[@]}"
  echo "clean $(Time "$w" key space)"
  Focus "$w" "${kGenerate[@]}"
  echo "generate $(Time "$w" key space)"
  Focus "$w" "${kSwitch[@]}"
  echo "block $(Time "$w" key space)"
  echo "groups $(Time "$w" key space)"
  Focus "$w" "${kRepeat[@]}"
  echo "repeat $(Time "$w" key space)"
}
RunPlain() {  # window
  local w=$1
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  xdotool key F4
  sleep 2
  echo "clean $(Time "$w" key F5)"
  echo "generate $(Time "$w" key F6)"
  echo "block $(Time "$w" key F7)"
  echo "groups $(Time "$w" key F8)"
  echo "repeat $(Time "$w" key F9)"
}

for kind in "${kinds[@]}"; do
  "$plain" --input "$kind" | xclip -selection clipboard -i
  "$program" >/dev/null 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  "$plain" x "$kind" >/dev/null 2>&1 &
  plain_pid=$!
  pids+=("$plain_pid")
  program_window=$(Window "$program_pid")
  plain_window=$(Window "$plain_pid")
  xdotool windowmove "$program_window" 0 0 windowmove "$plain_window" 0 0
  sleep 1
  for round in $(seq "$repetitions"); do
    if ((round % 2)); then
      RunProgram "$program_window" | sed 's/^/program /'
      RunPlain "$plain_window" | sed 's/^/plain /'
    else
      RunPlain "$plain_window" | sed 's/^/plain /'
      RunProgram "$program_window" | sed 's/^/program /'
    fi
  done >"$work/$kind.times"
  kill "$program_pid" "$plain_pid" 2>/dev/null || true
  wait "$program_pid" "$plain_pid" 2>/dev/null || true
  python3 - "$kind" "$work/$kind.times" <<'EOF'
import statistics, sys
kind, path = sys.argv[1], sys.argv[2]
times = {}
for line in open(path):
    side, command, ms = line.split()
    times.setdefault(command, {}).setdefault(side, []).append(float(ms))
for command in ("clean", "generate", "block", "groups", "repeat"):
    p, q = times[command]["program"], times[command]["plain"]
    ratios = [a / b for a, b in zip(p, q) if b > 0]
    print(f"{kind:8} {command:9} program {statistics.median(p):6.1f} ms ({min(p):.0f}-{max(p):.0f})"
          f"  plain {statistics.median(q):6.1f} ms ({min(q):.0f}-{max(q):.0f})"
          f"  ratio {statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})")
EOF
done
