#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program for the browser with the Qt that scripts/web/build-qt.sh
# made, and the engine's tests for node, into build-web/ (or the folder
# given): build-web/program/ and build-web/engine-tests/.
#
#   scripts/web/build.sh QT_PREFIX [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=${1:?usage: build.sh QT_PREFIX [build-dir]}
build=${2:-$top/build-web}
jobs=${TAVIK_JOBS:-$(nproc 2>/dev/null || echo 2)}
. "$top/scripts/web/emscripten-env.sh"
# Qt's CMake functions ask emscripten for its version through EMSDK.
emsdk_shim "$build/emsdk"
export EMSDK=$build/emsdk

# Qt's own toolchain file finds Qt's packages and the build machine's moc and
# rcc; it loads emscripten's toolchain file.
cmake -S "$top" -B "$build/program" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$kEmscriptenToolchain" \
  -DCMAKE_BUILD_TYPE=Release -DTAVIK_WERROR=ON >/dev/null
cmake --build "$build/program" -j "$jobs" --target tavik-codierung

# The engine and its tests need no Qt: emscripten alone, GoogleTest from
# Debian's sources.
cmake -S "$top" -B "$build/engine-tests" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$kEmscriptenToolchain" \
  -DCMAKE_BUILD_TYPE=Release -DTAVIK_WERROR=ON -DTAVIK_BUILD_GUI=OFF \
  -DBUILD_TESTING=ON -DTAVIK_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$build/engine-tests" -j "$jobs"
