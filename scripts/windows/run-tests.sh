#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the Windows test programs under Wine, each in the folder layout a user
# receives (stage.sh), with the windows platform on a private X server: Qt's
# offscreen platform has no fonts on Windows. Prints each program's counts
# and every skipped test with its reason, then one line
# "Windows tests: N passed, M failed, K skipped"; fails if any failed.
#
#   scripts/windows/run-tests.sh TEST_STAGE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(cd "${1:?usage: run-tests.sh TEST_STAGE_DIR}" && pwd)
# shellcheck source=wine-session.sh
. "$here/wine-session.sh"

readonly kTestSeconds=${TAVIK_WINE_TEST_SECONDS:-900}
# The random action sequences run 2,000 sequences on Linux; under Wine, where
# each action is several times slower, a different tenth of them with the
# same code (TAVIK_RANDOM_SEQUENCES and TAVIK_RANDOM_SEED override).
export TAVIK_RANDOM_SEQUENCES=${TAVIK_RANDOM_SEQUENCES:-200}
export TAVIK_RANDOM_SEED=${TAVIK_RANDOM_SEED:-$((20260622 + 2000))}
results=$stage/../test-results
rm -rf "$results"
mkdir -p "$results"

# Wine sees the build machine's fonts through fontconfig (and makes bold
# faces up from regular ones where it lacks them); Windows without the
# window's faces sees none of them. Hide them, so that the tests see what
# the program brings along (the fonts folder) and Wine's own fonts.
mkdir -p "$results/fontconfig"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
  "$results/fontconfig/cache" >"$results/fontconfig/fonts.conf"
export FONTCONFIG_FILE=$results/fontconfig/fonts.conf

# A screen larger than the windows the tests make, so that the window
# manager never shrinks one to fit.
WINE_SCREEN=1920x1200 wine_session_start "$stage/../wine-tests"
trap wine_session_stop EXIT

passed=0
failed=0
skipped=0
cd "$stage"
for exe in *_tests.exe; do
  name=${exe%.exe}
  xml=$results/$name.xml
  status=0
  wine_run "$kTestSeconds" "$exe" -platform windows \
    --gtest_output="xml:$(wine_run 60 winepath -w "$xml" | tr -d '\r')" \
    >"$results/$name.log" 2>&1 || status=$?
  if [ ! -s "$xml" ]; then
    echo "$name: no results (exit status $status); the last lines it printed:"
    tail -n 30 "$results/$name.log"
    failed=$((failed + 1))
    continue
  fi
  total=$(grep -c '<testcase ' "$xml" || true)
  # Tests with at least one failure.
  fails=$(awk '/<testcase /{t=1} t && /<failure /{f++; t=0} END{print f+0}' "$xml")
  skips=$(grep -c '<testcase .*result="skipped"' "$xml" || true)
  echo "$name: $((total - fails - skips)) passed, $fails failed, $skips skipped"
  # Every skipped test with the reason it gave (GTEST_SKIP's message).
  grep -A1 '<testcase .*result="skipped"' "$xml" |
    sed -n 's/.*<testcase name="\([^"]*\)".*classname="\([^"]*\)".*/  skipped: \2.\1/p;
            s/.*<skipped message="\([^"]*\)".*/    \1/p' | sed 's/&#x0A;/: /g' || true
  if [ "$fails" -gt 0 ] || [ "$status" -ne 0 ]; then
    grep -B2 -A12 '\[  FAILED  \]\|Failure$' "$results/$name.log" | head -n 80 || true
    [ "$fails" -gt 0 ] || fails=1
  fi
  passed=$((passed + total - fails - skips))
  failed=$((failed + fails))
  skipped=$((skipped + skips))
done

echo "Windows tests: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
