// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Which texts a memo may break into lines itself, and the lines it breaks
// them into, on their own; the memo's tests hold both against Qt's layout.
#include "platform/text/memo_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> LinesOf(std::string_view text, std::size_t columns, bool word_wrap) {
  std::vector<std::string> lines;
  for (const ViewLine& line : MemoLines(text, columns, word_wrap)) {
    lines.emplace_back(text.substr(line.Start, line.Length));
  }
  return lines;
}

TEST(MemoLinesTest, BreaksWhereQtsLayoutBreaks) {
  const struct {
    const char* name;
    std::string_view text;
    std::size_t columns;
    bool word_wrap;
    std::vector<std::string> lines;
  } kCases[] = {
      {"code groups", "001 0010 000 010001", 9, true, {"001 0010 ", "000 ", "010001"}},
      {"spaces across the edge hang", "AB    CD", 3, true, {"AB    ", "CD"}},
      {"spaces at the end hang", "AB CD   ", 5, true, {"AB CD   "}},
      {"after a hyphen before a letter", "AB-CDEF", 4, true, {"AB-", "CDEF"}},
      {"after a hyphen before '#'", "AB-#DEF", 4, true, {"AB-", "#DEF"}},
      {"not after a hyphen before a digit", "AB-1DEF", 4, true, {"AB-1", "DEF"}},
      {"not between hyphens", "A--BC", 2, true, {"A-", "-", "BC"}},
      {"not before a mark", "AB.CD,EF", 4, true, {"AB.C", "D,EF"}},
      {"a word longer than a line starts its own", "AB CDEFGH", 4, true, {"AB ", "CDEF", "GH"}},
      {"breaking anywhere fills every line", "1111111111", 4, false, {"1111", "1111", "11"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LinesOf(c.text, c.columns, c.word_wrap), c.lines) << c.name;
  }
}

TEST(MemoLinesTest, OnlyTextsWithPlainBreaksArePlain) {
  const struct {
    std::string_view text;
    bool word_wrap;
    bool plain;
  } kCases[] = {
      {"010001 00 1", true, true},
      {"0100010011", false, true},
      {"DAS HAUS, DER BAUM: EIN-MAL #", true, true},
      {"abc-10 #7", true, true},
      {"SEITE 1.000", true, false},  // a mark before a digit
      {"UM 10:30", true, false},
      {" WORT", true, false},  // a space at the start stays with the word
      {"WORT WORT", false, false},
      {"ZEILE\r\nZEILE", true, false},
      {"A/B", true, false},
      {"A\tB", true, false},
      {"K\xF6ln", true, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(BreaksPlainly(c.text, c.word_wrap), c.plain) << c.text;
  }
}

}  // namespace
}  // namespace platform
