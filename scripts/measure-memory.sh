#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the peak memory (maximum resident set size) of the three longest
# inputs the window accepts, each run end to end through the real window
# (clean, generate, two layout switches) in a Release build, one process per
# input, and compares it with a limit. A short window test gives the
# baseline of Qt and the window alone.
#
# Then the pastes beyond what the window takes: the program, under an X
# server of its own (Xvfb, with openbox when installed), declines pastes of
# 1 MB and 50 MB into the input memo, typed as Ctrl+V with xdotool from
# xclip's clipboard; reported is how far each lifts the program's resident
# memory at its peak above the idle program (needs Xvfb, xclip and xdotool;
# skipped without them). Last, the platform layer's memo without a bound
# taking a paste of 1,000,000 characters, beside a plain QPlainTextEdit
# (bench/memo_bench, offscreen).
#
# Usage: scripts/measure-memory.sh <build-dir>
#   <build-dir> is configured as a Release build if it is not configured yet,
#   and with its tests turned on if they are off.
#
# Environment:
#   TAVIK_MEMORY_LIMIT_MB   the limit per input (default 200)
#   TAVIK_MEMORY_DISPLAY    an X server to run the program on for the
#                           declined pastes (e.g. :95), instead of a private
#                           Xvfb on the first free display
set -euo pipefail

readonly kLimitMb=${TAVIK_MEMORY_LIMIT_MB:-200}
readonly kSourceDir=$(cd "$(dirname "$0")/.." && pwd)

Fail() {
  echo "measure-memory: FAIL: $*" >&2
  exit 1
}

[[ $# -eq 1 ]] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
[[ -x /usr/bin/time ]] || Fail "/usr/bin/time is missing (Debian: apt-get install time)"
build_dir=$1

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$kSourceDir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON >/dev/null
elif ! grep -q '^BUILD_TESTING:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  cmake -S "$kSourceDir" -B "$build_dir" -DBUILD_TESTING=ON >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build_dir/CMakeCache.txt" ||
  echo "measure-memory: note: $build_dir is not a Release build" >&2
grep -q '^TAVIK_BUILD_BENCHMARKS:BOOL=ON$' "$build_dir/CMakeCache.txt" ||
  cmake -S "$kSourceDir" -B "$build_dir" -DTAVIK_BUILD_BENCHMARKS=ON >/dev/null
ninja -C "$build_dir" -j2 ui_hardening_tests tavik-codierung memo_bench >/dev/null
readonly program="$build_dir/tests/ui/ui_hardening_tests"

# Peak resident memory in MB of one gtest filter; fails when a test fails.
PeakMb() {
  local report
  report=$(mktemp)
  if ! /usr/bin/time -v -o "$report" "$program" --gtest_filter="$1" >/dev/null 2>&1; then
    rm -f "$report"
    Fail "test $1 failed"
  fi
  awk -F: '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$report"
  rm -f "$report"
}

echo "window alone: $(PeakMb 'BadInputTest.ProgramTextSurvivesAUserEdit') MB"
status=0
for input in LowerCaseLetters LargestGrowth SixBitSymbols; do
  peak=$(PeakMb "Limit/LongestInputTest.RunsEndToEndWithExactNumbers/$input")
  verdict=ok
  if awk -v peak="$peak" -v limit="$kLimitMb" 'BEGIN { exit !(peak >= limit) }'; then
    verdict="OVER ${kLimitMb} MB"
    status=1
  fi
  echo "$input: $peak MB ($verdict)"
done

# Resident memory of a process in MB: VmRSS (now) or VmHWM (peak).
ProcessMb() {
  awk -v field="$2:" '$1 == field { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# Ends what DeclinedPastes started, the X server last.
pids=()
work=
Cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; --i)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  [[ -z "$work" ]] || rm -rf "$work"
}

# Declines by the real window, under a private X server.
DeclinedPastes() {
  local tool
  for tool in Xvfb xclip xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "declined pastes: skipped ($tool is missing)"
      return 0
    fi
  done
  work=$(mktemp -d)
  trap Cleanup EXIT
  local i
  if [[ -n "${TAVIK_MEMORY_DISPLAY:-}" ]]; then
    export DISPLAY=$TAVIK_MEMORY_DISPLAY
  else
    Xvfb -displayfd 5 -screen 0 1280x1024x24 5>"$work/display" 2>/dev/null &
    pids+=($!)
    for ((i = 0; i < 100; ++i)); do
      [[ -s "$work/display" ]] && break
      sleep 0.1
    done
    [[ -s "$work/display" ]] || Fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    if command -v openbox >/dev/null; then
      openbox >/dev/null 2>&1 &
      pids+=($!)
    fi
  fi
  "$build_dir/app/tavik-codierung" >/dev/null 2>&1 &
  local app=$!
  pids+=($app)
  local window
  window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$app" --name 'Zeichensatz' | head -n 1) ||
    Fail "the window did not appear"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 1
  # A click into the input memo (at 32,120 in the window) gives it the focus.
  xdotool mousemove --window "$window" 332 180 click 1
  sleep 0.5
  local megabytes idle peak
  for megabytes in 1 50; do
    head -c $((megabytes * 1000000)) /dev/zero | tr '\0' 'a' >"$work/text"
    # In the foreground (-quiet), so that it is ended with the rest; it
    # stays the clipboard's owner until the next one takes over.
    xclip -quiet -selection clipboard -i "$work/text" >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
    idle=$(ProcessMb "$app" VmRSS)
    echo 5 >"/proc/$app/clear_refs"  # the peak starts again from here
    xdotool key --window "$window" ctrl+v
    timeout 120 xdotool search --all --sync --onlyvisible --pid "$app" --name '^Achtung$' >/dev/null ||
      Fail "no Achtung box after the paste of $megabytes MB"
    peak=$(ProcessMb "$app" VmHWM)
    xdotool key Return
    for ((i = 0; i < 100; ++i)); do
      xdotool search --all --onlyvisible --pid "$app" --name '^Achtung$' >/dev/null || break
      sleep 0.1
    done
    echo "paste of $megabytes MB declined: peak $(awk -v p="$peak" -v i="$idle" \
      'BEGIN { printf "%.1f", p - i }') MB above the idle program ($idle MB)"
  done
}
DeclinedPastes

# The bare memo: the median peak growth over the benchmark's repetitions.
TAVIK_BENCH_PEAK_MEMORY=1 "$build_dir/bench/memo_bench" \
    --benchmark_filter='BM_BareMemoPaste/1000000/' 2>/dev/null |
  awk '/_median/ {
    label = ($0 ~ /with words/) ? "with words" : "without spaces"
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /^project_peak_mb=/) { sub(/.*=/, "", $i); project = $i }
      if ($i ~ /^reference_peak_mb=/) { sub(/.*=/, "", $i); reference = $i }
    }
    printf "bare memo taking 1,000,000 characters %s: peak %s MB above before " \
      "(plain QPlainTextEdit: %s MB)\n", label, project, reference
  }'
exit $status
