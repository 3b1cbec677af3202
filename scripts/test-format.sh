#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every tracked C++ file is formatted as clang-format 14 with the
# tree's .clang-format formats it; lists the files that are not and fails.
# With --fix it formats them instead.
#
# Usage: scripts/test-format.sh [--fix | build-dir]   (a build-dir is not used)
set -euo pipefail
cd "$(dirname "$0")/.."

# Another version of clang-format formats some constructs differently, so
# only version 14 counts.
formatter=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null &&
     "$candidate" --version | grep -q 'clang-format version 14\.'; then
    formatter=$candidate
    break
  fi
done
if [[ -z "$formatter" ]]; then
  echo "test-format: FAIL: clang-format 14 is missing (Debian: apt-get install clang-format-14)" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find app bench engine fuzz platform tests ui \
                            \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

if [[ "${1:-}" == --fix ]]; then
  "$formatter" -i -- "${files[@]}"
  echo "format: ${#files[@]} files formatted with $formatter"
  exit 0
fi

# One run over all files; each difference is reported as
# "<file>:<line>:<column>: error: code should be clang-formatted".
report=$("$formatter" --dry-run --Werror -- "${files[@]}" 2>&1) || true
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
              <<<"$report" | sort -u)
if [[ -n "$unformatted" ]]; then
  echo "test-format: FAIL: not formatted as clang-format 14 formats them (run ./dev format):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
if [[ -n "$report" ]]; then
  echo "test-format: FAIL: $formatter reported:" >&2
  echo "$report" >&2
  exit 1
fi
echo "test-format: PASS: ${#files[@]} files formatted"
