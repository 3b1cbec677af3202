// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines a text view breaks its text into, on their own: word wrap for
// equally wide characters, hanging spaces, runs broken at the edge, and the
// three kinds of line break.
#include "platform/text/view_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> LinesOf(std::string_view text, std::size_t columns) {
  std::vector<std::string> lines;
  for (const ViewLine& line : BreakIntoLines(text, columns)) {
    lines.emplace_back(text.substr(line.Start, line.Length));
  }
  return lines;
}

TEST(ViewLinesTest, BreaksAsWordWrapDoesForEquallyWideCharacters) {
  const struct {
    const char* name;
    std::string_view text;
    std::size_t columns;
    std::vector<std::string> lines;
  } kCases[] = {
      {"empty", "", 5, {""}},
      {"fits", "abcde", 5, {"abcde"}},
      {"after the last space that fits", "ab cd ef gh", 6, {"ab cd ", "ef gh"}},
      {"a space just past the edge hangs", "abc def", 3, {"abc ", "def"}},
      {"spaces in a row hang together", "ab    cd", 3, {"ab    ", "cd"}},
      {"a run longer than a line breaks at the edge", "abcdefgh", 3, {"abc", "def", "gh"}},
      {"a long run after a word starts a line", "ab cdefgh", 4, {"ab ", "cdef", "gh"}},
      {"a no-break space joins",
       "ab\xA0"
       "cd ef",
       4,
       {"ab\xA0"
        "c",
        "d ef"}},
      {"CR LF, CR and LF each end a paragraph", "a\r\nb\rc\nd", 5, {"a", "b", "c", "d"}},
      {"LF CR is two breaks", "a\n\rb", 5, {"a", "", "b"}},
      {"an empty paragraph is an empty line", "a\r\n\r\nb", 5, {"a", "", "b"}},
      {"a final break leaves an empty line", "a b\r\n", 5, {"a b", ""}},
      {"each paragraph breaks on its own", "ab cd\r\nef gh", 3, {"ab ", "cd", "ef ", "gh"}},
      {"no columns count as one", "abc", 0, {"a", "b", "c"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(LinesOf(c.text, c.columns), c.lines) << c.name;
}

// Whatever the text, the lines hold every character but the line breaks,
// once and in order, and none is wider than the columns but for the spaces
// hanging at its end.
TEST(ViewLinesTest, LinesHoldEveryCharacterOnceAndFitTheColumns) {
  std::mt19937 rng(7);
  const std::string_view alphabet = "aaaaaaaaab  \r\n";
  for (int round = 0; round < 2000; ++round) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 60)(rng), ' ');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, 13)(rng)];
    const std::size_t columns = std::uniform_int_distribution<std::size_t>(1, 12)(rng);
    SCOPED_TRACE(::testing::PrintToString(text) + " at " + std::to_string(columns));
    std::string joined;
    std::size_t end = 0;
    for (const ViewLine& line : BreakIntoLines(text, columns)) {
      ASSERT_GE(line.Start, end);
      for (std::size_t i = end; i < line.Start; ++i)
        ASSERT_TRUE(text[i] == '\r' || text[i] == '\n');
      const std::string_view shown = std::string_view(text).substr(line.Start, line.Length);
      ASSERT_LE(shown.substr(0, shown.find_last_not_of(' ') + 1).size(), columns);
      joined += shown;
      end = line.Start + line.Length;
    }
    std::string expected = text;
    std::erase_if(expected, [](char c) { return c == '\r' || c == '\n'; });
    ASSERT_EQ(joined, expected);
  }
}

}  // namespace
}  // namespace platform
