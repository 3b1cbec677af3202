#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole browser build, as ./dev web and ./dev test run it: Qt for
# WebAssembly from the cache (built once), the program and the engine's
# tests, the site and its ZIP; with --test also the engine's tests under
# node and the site in headless Chromium. Everything lands in build-web/; the
# site and the ZIP in build-web/out/.
#
#   scripts/web/all.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build-web

step() { echo "-- $* ($(date +%T))"; }

step "Qt for WebAssembly"
qt=$(scripts/web/build-qt.sh)
echo "Qt for WebAssembly: $qt"
step "the program and the engine's tests for the browser"
scripts/web/build.sh "$qt" "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/program/CMakeCache.txt")
step "the site and its ZIP"
scripts/web/site.sh "$qt" "$build" "$version"
[ "${1:-}" = --test ] || exit 0

status=0
step "the engine's tests under node"
scripts/web/run-engine-tests.sh "$build" || status=1
step "the site in headless Chromium"
/usr/bin/python3 scripts/web/browser-tests.py "$build/out/site" "$build/out/screenshots" || status=1
exit "$status"
