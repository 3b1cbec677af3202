#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the tree's licensing with `reuse lint` (Debian: reuse): every file
# names its copyright holder and its licence, in an SPDX header or, where
# the file cannot carry a comment, in .reuse/dep5; every licence named has its
# text in LICENSES/, and LICENSES/ holds no text that nothing uses. Files that
# git ignores (the build folders) do not count. Prints reuse's findings and
# fails on any.
#
# Usage: scripts/test-reuse.sh [build-dir]   (the argument is not used)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v reuse >/dev/null; then
  echo "test-reuse: FAIL: reuse is missing (Debian: apt-get install reuse)" >&2
  exit 1
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! reuse lint >"$report" 2>&1; then
  cat "$report" >&2
  echo "test-reuse: FAIL: give each file listed above the two SPDX lines of the files beside it" \
       "(or an entry in .reuse/dep5 where it cannot hold a comment)" >&2
  exit 1
fi
counts=$(sed -n 's/^\* Files with license information: //p' "$report")
licences=$(sed -n 's/^\* Used licenses: //p' "$report")
echo "test-reuse: PASS: $counts files with copyright and licence ($licences)"
