#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the program and its tests for 64-bit Windows with the Qt that
# scripts/windows/build-qt.sh made, into build-windows/ (or the folder given).
#
#   scripts/windows/build.sh QT_PREFIX [build-dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=${1:?usage: build.sh QT_PREFIX [build-dir]}
build=${2:-$top/build-windows}
jobs=${TAVIK_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Qt's own toolchain file finds Qt's packages and the build machine's moc and
# rcc; it loads the MinGW-w64 toolchain file of this clone (the one recorded
# when Qt was built may belong to another clone).
cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTAVIK_WERROR=ON \
  -DBUILD_TESTING=ON -DTAVIK_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DTAVIK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs"
