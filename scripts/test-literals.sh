#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every text the program shows is written with the compile-time
# conversion to Windows-1252: no string or character literal with a character
# beyond ASCII (as it is or as a \u escape) without the suffix _win1252, in
# any C++ file of the tree except app/command_line.cpp, whose console text is
# UTF-8 on purpose. Comments and Unicode literals (u"", u8"", U"", L"",
# QStringLiteral) are fine. The checker (scripts/check_literals.cpp) is built
# on the fly and first proves itself on two samples.
#   scripts/test-literals.sh [build-dir]    (the build folder is not used)
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checker=$work/check_literals
"${CXX:-c++}" -std=c++20 -O1 -o "$checker" scripts/check_literals.cpp

# Every line of this sample marked "finding" must be reported, no other.
cat >"$work/findings.cpp" <<'SAMPLE'
const char* a = "Größe";  // finding
const char* b = "zu "
                "groß";  // finding: the run of literals is one text
const char* c = "W\u00F6rter";  // finding
auto d = "Straße"s;  // finding
char e = 'ä';  // finding
SAMPLE
# Nothing of this one may be reported.
cat >"$work/clean.cpp" <<'SAMPLE'
// "Größe" in a comment, 'ä' too
/* „zitiert“ */
auto a = "Größe"_win1252;
auto b = "zu "
         "groß"_win1252;
auto c = u"Größe" + u8"Größe" + U"Größe" + L"Größe";
auto d = QStringLiteral("Größe");
auto e = R"(a "raw" text)" + 1'000'000 + '"' + "\xE4" + u'ä';
auto f = u8R"x(Größe)x";
SAMPLE
expected=$(grep -n 'finding' "$work/findings.cpp" | cut -d: -f1 | tr '\n' ' ')
found=$("$checker" "$work/findings.cpp" | cut -d: -f2 | tr '\n' ' ' || true)
if [ "$found" != "$expected" ]; then
  echo "the literal checker is broken: reported lines '$found' of the sample, expected '$expected'"
  exit 1
fi
if ! "$checker" "$work/clean.cpp"; then
  echo "the literal checker is broken: it reports the clean sample"
  exit 1
fi

files=()
while IFS= read -r file; do
  [ "$file" = app/command_line.cpp ] || files+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if ! "$checker" "${files[@]}"; then
  echo "Write such a text as \"...\"_win1252 (platform/text/win1252_literal.h), or as u\"...\" where Qt takes it as Unicode"
  exit 1
fi
echo "Literals: every text beyond ASCII is converted to Windows-1252 while compiling"
