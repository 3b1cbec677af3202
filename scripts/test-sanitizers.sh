#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and all of its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc, Debug) in build-asan/ and runs the whole
# test suite under them, the window tests offscreen (their main() sees to
# that). Any sanitizer report, leaks at exit included, fails the test that
# caused it and so this step.
# scripts/lsan.supp hides leaks that lie wholly inside Qt and the font and
# desktop libraries it loads; the program's own code is never suppressed.
#
# Usage: scripts/test-sanitizers.sh [build-dir]   (the argument is not used)
#
# Environment:
#   TAVIK_SANITIZE_GUI   ON (default) or OFF to build only the engine and its tests
#   TAVIK_JOBS           parallel build and test jobs (default 2: a sanitizer
#                        build takes much memory per job)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly kBuildDir=build-asan
readonly kGui=${TAVIK_SANITIZE_GUI:-ON}
readonly kJobs=${TAVIK_JOBS:-2}

# Set before the build as well: the test lists are read by running the test
# programs right after they are linked.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

cmake -S . -B "$kBuildDir" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
  -DTAVIK_SANITIZE=ON -DTAVIK_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=ON -DTAVIK_BUILD_GUI="$kGui" >/dev/null
cmake --build "$kBuildDir" -j "$kJobs"
cd "$kBuildDir"
ctest --output-on-failure -j "$kJobs" --timeout 300
