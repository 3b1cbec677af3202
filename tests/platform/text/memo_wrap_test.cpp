// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The wrap rule on its own: what a paragraph's word-wrap cost counts, and
// the budget's edge. Whether the memo follows it is memo_test.cpp's.
#include "platform/text/memo_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(MemoWrapTest, CostSumsTheSquaredRunsBetweenSpacesTabsAndLineSeparators) {
  const struct {
    const char* name;
    std::u16string paragraph;
    std::uint64_t cost;
  } kCases[] = {
      {"empty", u"", 0},
      {"one run", u"abc", 9},
      {"two words", u"ab cde", 4 + 9},
      {"spaces in a row end one run", u"a   b", 1 + 1},
      {"leading and trailing spaces", u" ab ", 4},
      {"a tab ends a run", u"ab\tcd", 4 + 4},
      {"a line separator ends a run", u"ab\u2028cd", 4 + 4},
      // Qt does not break there, so neither ends a run.
      {"a no-break space joins", u"ab\u00A0cd", 25},
      {"a narrow no-break space joins", u"ab\u202Fcd", 25},
      // Qt may break after a hyphen; not counting it only overestimates.
      {"a hyphen joins", u"ab-cd", 25},
  };
  for (const auto& c : kCases) EXPECT_EQ(WordWrapCost(c.paragraph), c.cost) << c.name;
}

TEST(MemoWrapTest, LargestCostIsThatOfTheWorstParagraph) {
  const struct {
    const char* name;
    std::string text;
    std::uint64_t largest;
  } kCases[] = {
      {"empty", "", 0},
      {"CR LF ends a paragraph", "abc\r\nde", 9},
      {"a lone CR or LF too", "ab\rabcd\nabc", 16},
      {"a line break at the end", "abcd\r\n", 16},
      {"the worst paragraph is the last", "a b\r\nabcde", 25},
      {"a no-break space byte joins",
       "ab\xA0"
       "c",
       16},
      {"a tab byte ends a run", "ab\tc", 5},
  };
  for (const auto& c : kCases) EXPECT_EQ(LargestWordWrapCost(c.text), c.largest) << c.name;
}

// A pasted text breaks into paragraphs where a text document's insertion
// breaks it.
TEST(MemoWrapTest, LargestCostOfAPasteIsThatOfItsWorstParagraph) {
  const struct {
    const char* name;
    std::u16string text;
    std::uint64_t largest;
  } kCases[] = {
      {"CR LF", u"abc\r\nde", 9},
      {"lone CR and LF", u"ab\rabcd\nabc", 16},
      {"paragraph separator", u"abc\u2029abcd", 16},
      {"frame marks", u"abcde\uFDD0abc\uFDD1a", 25},
      {"a line separator only ends a run", u"abc\u2028abcd", 9 + 16},
  };
  for (const auto& c : kCases) EXPECT_EQ(LargestWordWrapCost(c.text), c.largest) << c.name;
}

TEST(MemoWrapTest, BudgetIsOneRunOfTheLongestWordWrappedLength) {
  const std::string longest(kLongestWordWrappedRun, '0');
  EXPECT_TRUE(WordWrapAffordable(LargestWordWrapCost(longest)));
  EXPECT_FALSE(WordWrapAffordable(LargestWordWrapCost(longest + "0")));
  // Two runs of 7,072 cost more than one of 10,000; two of 7,071 less.
  EXPECT_FALSE(WordWrapAffordable(
      LargestWordWrapCost(std::string(7072, 'a') + " " + std::string(7072, 'a'))));
  EXPECT_TRUE(WordWrapAffordable(
      LargestWordWrapCost(std::string(7071, 'a') + " " + std::string(7071, 'a'))));
  // In separate paragraphs each run is within the budget.
  EXPECT_TRUE(WordWrapAffordable(LargestWordWrapCost(longest + "\r\n" + longest)));
}

}  // namespace
}  // namespace platform
