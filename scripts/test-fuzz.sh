#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the engine's libFuzzer targets with clang++ in build-fuzz/ and runs
# each for a bounded time from a copy of its seed corpus (the repository's
# corpus stays as it is). Prints the executions per target and fails on any
# finding: a broken invariant, a sanitizer report, a timeout or running out
# of memory. Crash inputs are kept in build-fuzz/artifacts/.
#
# Usage: scripts/test-fuzz.sh [build-dir]   (the argument is not used)
#
# Environment:
#   TAVIK_FUZZ_SECONDS   run time per target (default 20)
#   TAVIK_FUZZ_MAX_LEN   largest input the fuzzer makes up, for every target
#                        (default 65535 for clean_text, 4096 for the others)
#   TAVIK_JOBS           parallel build jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly kTargets=(clean_text count_symbols encode_text toggle_layout evaluation bit_reading)
readonly kSeconds=${TAVIK_FUZZ_SECONDS:-20}
readonly kBuildDir=build-fuzz

# Options of one target, one a line. The cleaning target takes texts up to one
# past the working-length limit of 65,534 characters, so that texts at the
# limit and the refusal of longer ones are fuzzed as well; as its run times
# then reach from microseconds to a good part of a second, the fuzzer favours
# the inputs that run fast, so that the long ones do not take all the time.
# The other targets stay at 4,096 bytes.
options_of() {
  case "$1" in
    clean_text) printf '%s\n' -max_len=65535 -entropic_scale_per_exec_time=1 ;;
    *) printf '%s\n' -max_len=4096 ;;
  esac
}

cmake -S . -B "$kBuildDir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVIK_FUZZ=ON -DTAVIK_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DTAVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$kBuildDir" -j "${TAVIK_JOBS:-2}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$PWD/$kBuildDir/artifacts"
mkdir -p "$artifacts"

# The targets trap on a broken invariant; sanitizer reports abort as well.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1

failures=0
total=0
for target in "${kTargets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  log="$work/$target.log"
  status=0
  mapfile -t options < <(options_of "$target")
  [ -z "${TAVIK_FUZZ_MAX_LEN:-}" ] || options+=("-max_len=$TAVIK_FUZZ_MAX_LEN")  # the last one counts
  "$kBuildDir/fuzz/${target}_fuzz" -max_total_time="$kSeconds" "${options[@]}" \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    echo "$target: FINDING (exit status $status)"
    grep -E 'check failed|ERROR:|runtime error|SUMMARY|Test unit written' "$log" | head -n 20 || tail -n 30 "$log"
    failures=$((failures + 1))
  else
    echo "$target: $runs executions in ${kSeconds}s, no finding"
    total=$((total + runs))
  fi
done

echo "fuzzing: $total executions, $failures target(s) with findings"
[ "$failures" -eq 0 ]
