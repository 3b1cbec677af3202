#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the engine's tests, built for the browser (WebAssembly), under node.
#
#   scripts/web/run-engine-tests.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-web}
# Emscripten's loader takes node's fetch for a browser's and fails to read
# the .wasm file with it; without fetch it reads the file.
node_options=()
if node --no-experimental-fetch -e 0 2>/dev/null; then node_options+=(--no-experimental-fetch); fi
status=0
for program in "$build"/engine-tests/tests/*/*_tests.js; do
  echo "-- $(basename "$program")"
  (cd "$top" && node "${node_options[@]}" "$program" --gtest_brief=1) || status=1
done
exit "$status"
