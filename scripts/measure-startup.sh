#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Times the program's start, from exec to its first painted window, beside a
# minimal Qt Widgets window built and started the same way
# (bench/minimal_window.cpp), beside the same window showing one line of
# text (the least any window with text pays for Qt's fonts), and beside the
# program's window built of plain Qt widgets (bench/plain_form_window.cpp:
# what showing this window costs any Qt Widgets program, so that the last
# ratio is what the program's own layer adds). All run with
# bench/startup_probe.cpp preloaded, which ends a program once its first
# window is painted and tells when. They take turns, round after round, in a
# rotating order, since the machines are shared and noisy; the report gives
# each one's median and the median and spread of the ratios over the rounds.
#
# Usage: scripts/measure-startup.sh <build-dir> [rounds]
#   <build-dir> is configured as a Release build with the benchmarks if it
#   is not configured yet; rounds defaults to 40.
#
# Needs an X server: the one DISPLAY names, or else Xvfb started for the run
# (with openbox as the window manager when it is installed). Without a
# session bus (DBUS_SESSION_BUS_ADDRESS) it runs under dbus-run-session when
# that is installed, as a desktop session has one: without a bus Qt starts
# one itself, which adds tens of milliseconds to both starts alike.
# TAVIK_JOBS sets the parallel build jobs (default: Ninja's).
set -euo pipefail

readonly kSourceDir=$(cd "$(dirname "$0")/.." && pwd)

Fail() {
  echo "measure-startup: FAIL: $*" >&2
  exit 1
}

[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: $0 <build-dir> [rounds]" >&2; exit 2; }
build_dir=$(cd "$1" 2>/dev/null && pwd || echo "$1")
rounds=${2:-40}

if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" && -z "${TAVIK_STARTUP_IN_SESSION:-}" ]] &&
    command -v dbus-run-session >/dev/null; then
  TAVIK_STARTUP_IN_SESSION=1 exec dbus-run-session -- "$0" "$build_dir" "$rounds" \
    2> >(grep -v "Failed to set fd limit" >&2)
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$kSourceDir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTAVIK_BUILD_BENCHMARKS=ON >/dev/null
elif ! grep -q '^TAVIK_BUILD_BENCHMARKS:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S "$kSourceDir" -B "$build_dir" -DTAVIK_BUILD_BENCHMARKS=ON >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build_dir/CMakeCache.txt" ||
  echo "measure-startup: note: $build_dir is not a Release build" >&2
cmake --build "$build_dir" ${TAVIK_JOBS:+-j "$TAVIK_JOBS"} --target tavik-codierung minimal_window plain_form_window \
  startup_probe >/dev/null

readonly program="$build_dir/app/tavik-codierung"
readonly minimal="$build_dir/bench/minimal_window"
readonly plain="$build_dir/bench/plain_form_window"
readonly probe="$build_dir/bench/libstartup_probe.so"

# An X server of our own when none is given; ended by its process id.
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  command -v Xvfb >/dev/null || Fail "no DISPLAY and no Xvfb (Debian: apt-get install xvfb)"
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$display_file" 2>/dev/null &
  started+=($!)
  for _ in $(seq 50); do [[ -s "$display_file" ]] && break; sleep 0.1; done
  [[ -s "$display_file" ]] || Fail "Xvfb did not start"
  export DISPLAY=":$(cat "$display_file")"
  rm -f "$display_file"
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    started+=($!)
    sleep 1
  fi
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Milliseconds from exec to the first painted window of one start. The
# clock is read by the shell that then replaces itself with the program
# (bash's EPOCHREALTIME, no process of its own), so that neither start
# includes the cost of starting a helper.
StartMs() {
  local times
  times=$( (
    echo "exec-us ${EPOCHREALTIME/[.,]/}" >&2
    LD_PRELOAD="$probe" exec "$@"
  ) 2>&1 >/dev/null | sed -n 's/^exec-us //p; s/^first-paint-ns //p')
  [[ $(wc -l <<<"$times") -eq 2 ]] || Fail "$1 did not paint a window"
  awk 'NR == 1 { begin = $1 * 1000 } NR == 2 { printf "%.1f\n", ($1 - begin) / 1e6 }' <<<"$times"
}

# One warm-up start of each, so that all find their files in the cache.
StartMs "$minimal" >/dev/null
StartMs "$minimal" --text >/dev/null
StartMs "$plain" >/dev/null
StartMs "$program" >/dev/null
results=$(mktemp)
for ((i = 0; i < rounds; ++i)); do
  # Rotate which of the four starts first.
  for ((k = 0; k < 4; ++k)); do
    case $(((i + k) % 4)) in
      0) m=$(StartMs "$minimal") ;;
      1) t=$(StartMs "$minimal" --text) ;;
      2) w=$(StartMs "$plain") ;;
      3) p=$(StartMs "$program") ;;
    esac
  done
  echo "$m $p $t $w" >>"$results"
done

# The q-quantile (0..1) of the numbers on standard input.
Quantile() {
  sort -g | awk -v q="$1" '{ v[NR] = $1 } END {
    at = q * (NR - 1); lo = int(at); hi = (lo + 1 <= NR - 1) ? lo + 1 : lo
    printf "%.2f", v[lo + 1] + (v[hi + 1] - v[lo + 1]) * (at - lo) }'
}
# Median, quartiles and range of the ratio of column $1 to column $2.
RatioStats() {
  local ratios
  ratios=$(awk -v a="$1" -v b="$2" '{ printf "%.4f\n", $a / $b }' "$results")
  echo "median $(Quantile 0.5 <<<"$ratios"), quartiles $(Quantile 0.25 <<<"$ratios")" \
    "to $(Quantile 0.75 <<<"$ratios"), range $(Quantile 0 <<<"$ratios") to $(Quantile 1 <<<"$ratios")"
}
echo "start-up to the first painted window, $rounds rounds on DISPLAY=$DISPLAY:"
echo "  minimal Qt window:               median $(awk '{ print $1 }' "$results" | Quantile 0.5) ms"
echo "  the same with one line of text:  median $(awk '{ print $3 }' "$results" | Quantile 0.5) ms"
echo "  its window of plain Qt widgets:  median $(awk '{ print $4 }' "$results" | Quantile 0.5) ms"
echo "  tavik-codierung:                 median $(awk '{ print $2 }' "$results" | Quantile 0.5) ms"
echo "  ratio tavik-codierung / minimal window: $(RatioStats 2 1)"
echo "  ratio window with text / minimal window: $(RatioStats 3 1)"
echo "  ratio plain Qt window / minimal window: $(RatioStats 4 1)"
echo "  ratio tavik-codierung / window with text: $(RatioStats 2 3)"
echo "  ratio tavik-codierung / plain Qt window: $(RatioStats 2 4)"
rm -f "$results"
