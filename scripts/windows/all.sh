#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole Windows build, as ./dev windows and ./dev test run it: Qt for
# Windows from the cache (built once), the program and its tests, the tests
# under Wine, the ZIP and the installer, and both tried under Wine as a user
# would. Everything lands in build-windows/; the deliverables in
# build-windows/out/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build-windows

step() { echo "-- $* ($(date +%T))"; }

step "Qt for Windows"
qt=$(scripts/windows/build-qt.sh)
echo "Qt for Windows: $qt"
step "cross build"
scripts/windows/build.sh "$qt" "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

step "the program's folder"
scripts/windows/stage.sh "$qt" "$build" "$build/stage"
step "tests under Wine"
mapfile -t test_programs < <(find "$build" -maxdepth 1 -name '*_tests.exe' | sort)
scripts/windows/stage.sh "$qt" "$build" "$build/test-stage" "${test_programs[@]}"
scripts/windows/run-tests.sh "$build/test-stage"
step "ZIP and installer"
scripts/windows/package.sh "$build/stage" "$build/out" "$version"
step "the ZIP and the installer under Wine"
scripts/windows/check-deliverables.sh "$build/out" "$version"
step "done"
