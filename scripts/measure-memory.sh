#!/usr/bin/env bash
# Measures the peak memory (maximum resident set size) of the three longest
# inputs the window accepts, each run end to end through the real window
# (clean, generate, two layout switches) in a Release build, one process per
# input, and compares it with a limit. A short window test gives the
# baseline of Qt and the window alone.
#
# Usage: scripts/measure-memory.sh <build-dir>
#   <build-dir> is configured as a Release build if it is not configured yet,
#   and with its tests turned on if they are off.
#
# Environment:
#   TAVIK_MEMORY_LIMIT_MB   the limit per input (default 200)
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
ninja -C "$build_dir" -j2 ui_hardening_tests >/dev/null
readonly program="$build_dir/tests/ui/ui_hardening_tests"

# Peak resident memory in MB of one gtest filter; fails when a test fails.
PeakMb() {
  local report
  report=$(mktemp)
  if ! QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$report" \
      "$program" --gtest_filter="$1" >/dev/null 2>&1; then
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
exit $status
