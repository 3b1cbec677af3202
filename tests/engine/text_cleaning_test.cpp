// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/text_cleaning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine_test_support.h"
#include "platform/text/win1252_literal.h"
#include "tests/reference/cleaning.h"

namespace coding {

using platform::operator""_win1252;
namespace {

using namespace std::string_view_literals;
using reference::CleanedFormOf;
using testing::CleanRecord;
using testing::RecordCleaning;

// Inputs are Windows-1252 bytes: "Größe"_win1252 is converted while
// compiling.

struct Shown {
  std::string_view text;
  // Written out separately from the text so that a wrong length is caught even when the text is
  // right. It counts Windows-1252 bytes, so "Größe 3!" is 8 long.
  std::uint32_t length;
};

struct StepCase {
  const char* name;
  friend void PrintTo(const StepCase& row, std::ostream* os) { *os << row.name; }
  std::string_view input;
  // There is one report per input character, even where a step finds nothing left to do. For
  // "a(5)", step 2 removes the bracket and writes out the 5 that moves up, giving "AFUENF)"; step
  // 3 reports that same text again, and step 4 removes the closing bracket.
  std::vector<Shown> reports;  // every report, in order
};

// Laid out by hand: a case's reports run on in rows, where clang-format
// would give each report a line of its own.
// clang-format off
const StepCase kStepCases[] = {
    {"GroesseDrei", "Größe 3!"_win1252,
     {{"Größe 3!"_win1252, 8}, {"GRöße 3!"_win1252, 8}, {"GROEße 3!"_win1252, 9}, {"GROESZe 3!", 10},
      {"GROESZE 3!", 10}, {"GROESZE 3!", 10}, {"GROESZE DREI!", 13}, {"GROESZE DREI", 12}}},
    {"RemovalThenDigit", "a(5)", {{"A(5)", 4}, {"AFUENF)", 7}, {"AFUENF)", 7}, {"AFUENF", 6}}},
    {"RemovalThenUmlaut", "(über)"_win1252,
     {{"UEber)", 6}, {"UEber)", 6}, {"UEBer)", 6}, {"UEBEr)", 6}, {"UEBER)", 6}, {"UEBER", 5}}},
    {"OneLetter", "a", {{"A", 1}}},
    {"OneDigit", "7", {{"SIEBEN", 6}}},
    {"NothingAdmitted", "!?", {{"?", 1}, {"", 0}}},
    {"DigitSlashDigit", "1/2", {{"EINS/2", 6}, {"EINSZWEI", 8}, {"EINSZWEI", 8}}},
    {"Percentage", "x=10%",
     {{"X=10%", 5}, {"XEINS0%", 7}, {"XEINS0%", 7}, {"XEINSNULL%", 10}, {"XEINSNULL", 9}}},
    {"UmlautsBothCases", "ÄÖÜ äöü"_win1252,
     {{"AEÖÜ äöü"_win1252, 8}, {"AEOEÜ äöü"_win1252, 9}, {"AEOEUE äöü"_win1252, 10},
      {"AEOEUE äöü"_win1252, 10}, {"AEOEUE AEöü"_win1252, 11}, {"AEOEUE AEOEü"_win1252, 12},
      {"AEOEUE AEOEUE", 13}}},
    {"CrLfLineBreak", "Zwei\r\nWörter."_win1252,
     {{"Zwei\r\nWörter."_win1252, 13}, {"ZWei\r\nWörter."_win1252, 13}, {"ZWEi\r\nWörter."_win1252, 13},
      {"ZWEI\r\nWörter."_win1252, 13}, {"ZWEI\nWörter."_win1252, 12}, {"ZWEIWörter."_win1252, 11},
      {"ZWEIWörter."_win1252, 11}, {"ZWEIWOErter.", 12}, {"ZWEIWOERter.", 12}, {"ZWEIWOERTer.", 12},
      {"ZWEIWOERTEr.", 12}, {"ZWEIWOERTER.", 12}, {"ZWEIWOERTER.", 12}}},
    {"AccentRemovedSpaceMovesUp", "Café 2"_win1252,
     {{"Café 2"_win1252, 6}, {"CAfé 2"_win1252, 6}, {"CAFé 2"_win1252, 6}, {"CAF 2", 5}, {"CAF 2", 5}, {"CAF ZWEI", 8}}},
};
// clang-format on

class CleanStepsTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(CleanStepsTest, ReportsEveryWorkingText) {
  const StepCase& c = GetParam();
  const CleanRecord record = RecordCleaning(c.input);
  // The loop below indexes both lists by the expected size, so a differing number of reports has
  // to end the test here.
  ASSERT_EQ(record.reports.size(), c.reports.size());
  for (std::size_t i = 0; i < c.reports.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(record.reports[i].text, c.reports[i].text);
    EXPECT_EQ(record.reports[i].length, c.reports[i].length);
  }
  EXPECT_EQ(record.result, c.reports.back().text);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CleanStepsTest, ::testing::ValuesIn(kStepCases),
                         testing::RowName());

struct ResultCase {
  const char* name;
  friend void PrintTo(const ResultCase& row, std::ostream* os) { *os << row.name; }
  std::string_view input;
  std::string_view result;
  // Equals the number of input bytes, whatever the result's length: "Öl" takes 2 steps to give
  // three letters, and the four removed characters of OnlyRemovedCharacters take 4 steps to give
  // none.
  std::size_t steps;
};

// The sv suffix in NulIsAnOrdinaryCharacter takes the length from the literal, so both NULs are
// part of the input; a plain literal would end at the first one and leave only "a".
const ResultCase kResultCases[] = {
    {"Strasse", "Straße"_win1252, "STRASZE", 6},
    {"Oel", "Öl"_win1252, "OEL", 2},
    {"DigitsOneByOne", "12", "EINSZWEI", 2},
    {"TabRemoved", "ab\tc", "ABC", 4},
    {"MarksKept", "a b#c:d-e,f.", "A B#C:D-E,F.", 12},
    {"MarksRemoved", "a;b!c?d/e@f_g(h)i\"jÿk€l\u00A0m"_win1252, "ABCDEFGHIJKLM", 25},
    {"BracketsAndQuotesRemoved", "[x]{y}<z>'\"", "XYZ", 11},
    {"AlreadyClean", "ES IST. KLAR, KURZ: A-B #", "ES IST. KLAR, KURZ: A-B #", 25},
    {"NulIsAnOrdinaryCharacter", "a\0b\0"sv, "AB", 4},
    {"OnlyRemovedCharacters", "\r\n\t\xA0", "", 4},
    {"RemovalsBeforeDigitAtEnd", "!!9", "NEUN", 3},
};

class CleanResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(CleanResultTest, GivesResultAfterOneStepPerInputCharacter) {
  const ResultCase& c = GetParam();
  const CleanRecord record = RecordCleaning(c.input);
  EXPECT_EQ(record.result, c.result);
  EXPECT_EQ(record.reports.size(), c.steps);
  // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
  // reported.
  ASSERT_FALSE(record.reports.empty());
  EXPECT_EQ(record.reports.back().text, c.result);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, CleanResultTest, ::testing::ValuesIn(kResultCases),
                         testing::RowName());

TEST(CleanTextTest, AlreadyCleanTextIsReportedUnchangedAtEveryStep) {
  constexpr std::string_view kClean = "ES IST. KLAR, KURZ: A-B #";
  const CleanRecord record = RecordCleaning(kClean);
  // A step that changes nothing still reports, so 25 clean characters must give 25 reports.
  ASSERT_EQ(record.reports.size(), kClean.size());
  for (const auto& report : record.reports) EXPECT_EQ(report.text, kClean);
}

TEST(CleanTextTest, EmptyInputGivesOneReportOfTheEmptyText) {
  const CleanRecord record = RecordCleaning("");
  EXPECT_EQ(record.result, "");
  // The number of steps is the input length but at least 1, so a caller's callback runs even for
  // empty input. Checked with ASSERT because the lines below read the first report.
  ASSERT_EQ(record.reports.size(), 1U);
  EXPECT_EQ(record.reports[0].text, "");
  EXPECT_EQ(record.reports[0].length, 0U);
  EXPECT_EQ(record.reports[0].removed, 0U);
  EXPECT_EQ(record.reports[0].inserted, 0U);
  EXPECT_EQ(LargestWorkingLength(""), 0U);
}

TEST(CleanTextTest, EveryByteAloneIsCleanedInOneStep) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE("byte " + std::to_string(b));
    // The explicit length of 1 makes byte 0 a one-character input instead of an empty one.
    const CleanRecord record = RecordCleaning(std::string_view(&c, 1));
    const std::string expected(CleanedFormOf(c));
    EXPECT_EQ(record.result, expected);
    ASSERT_EQ(record.reports.size(), 1U);
    EXPECT_EQ(record.reports[0].text, expected);
    EXPECT_EQ(record.reports[0].length, expected.size());
  }
}

// Every byte's rule follows from what the reference model makes of it, and
// the rules divide the 256 bytes as the cleaning's description does.
TEST(CleanTextTest, CharacterClassesCoverEveryByte) {
  std::map<CleanRule, int> counts;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE("byte " + std::to_string(b));
    const std::string cleaned(CleanedFormOf(c));
    // The class is derived from the cleaned form: empty means removed, longer than one character
    // means written out, one different character means capitalised. What passes through all three
    // tests is unchanged.
    CleanRule expected = CleanRule::kUnchanged;
    if (cleaned.empty()) {
      expected = c == '\r' || c == '\n' ? CleanRule::kLineBreakRemoved : CleanRule::kRemoved;
    } else if (cleaned.size() > 1) {
      expected = c >= '0' && c <= '9' ? CleanRule::kDigitWrittenOut : CleanRule::kUmlautOrSharpS;
    } else if (cleaned[0] != c) {
      expected = CleanRule::kCapitalLetter;
    }
    EXPECT_EQ(CleaningRule(c), expected);
    // Only a to z have a capital here. For 'ä' the cleaned form is the two letters "AE", so
    // UpperCase must hand back 'ä' itself.
    EXPECT_EQ(UpperCase(c), (c >= 'a' && c <= 'z') ? cleaned[0] : c);
    // Tallies the rule that CleaningRule returned, not the expected one, so the totals below check
    // the engine independently of the branches above.
    ++counts[CleaningRule(c)];
  }
  // The 7 are three umlauts in both cases plus the sharp s. All six counts add up to 256, and the
  // map comparison also fails on a rule that is not listed.
  const std::map<CleanRule, int> expected_counts = {
      {CleanRule::kUnchanged, 32},       {CleanRule::kCapitalLetter, 26},
      {CleanRule::kDigitWrittenOut, 10}, {CleanRule::kUmlautOrSharpS, 7},
      {CleanRule::kRemoved, 179},        {CleanRule::kLineBreakRemoved, 2}};
  EXPECT_EQ(counts, expected_counts);
}

// The i-th report (1-based) shows the first i input characters cleaned and
// the rest as it came in; the one exception is the step that removes a
// character and writes out the one that moves up, which consumes both.
std::string ExpectedReport(std::string_view input, std::size_t i) {
  std::size_t consumed = i;
  // The test i < input.size() keeps input[i] in range on the last step. For "a(5)" and i = 2,
  // input[1] is the removed bracket and input[2] the digit, so three characters are consumed and
  // the report is "AFUENF" followed by ")". For i = 3 the digit itself is not removed, so consumed
  // stays 3 and the same report is expected again.
  if (i < input.size() && CleanedFormOf(input[i - 1]).empty() &&
      CleanedFormOf(input[i]).size() > 1) {
    consumed = i + 1;
  }
  return reference::Clean(input.substr(0, consumed)) + std::string(input.substr(consumed));
}

TEST(CleanTextTest, RandomInputsKeepEveryReportConsistent) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 3000; ++round) {
    const std::string input = testing::RandomMessyInput(rng);
    SCOPED_TRACE(::testing::PrintToString(input));
    const CleanRecord record = RecordCleaning(input);

    const std::string expected = reference::Clean(input);
    ASSERT_EQ(record.result, expected);
    // Whatever bytes came in, the result may hold only characters of the reduced alphabet, which
    // is what the symbol counting relies on.
    ASSERT_TRUE(std::all_of(expected.begin(), expected.end(), InReducedAlphabet));
    ASSERT_EQ(record.reports.size(), std::max<std::size_t>(input.size(), 1));
    EXPECT_EQ(record.reports.back().text, record.result);

    // Starts as the raw input and is then patched with each report's hint in turn, so a hint must
    // be right relative to the report directly before it.
    std::string previous = input;
    std::uint32_t largest = 0;
    for (std::size_t i = 0; i < record.reports.size(); ++i) {
      const auto& report = record.reports[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      ASSERT_EQ(report.length, report.text.size());
      // Empty input still has one report, but ExpectedReport would call substr(1) on an empty
      // view, which throws.
      if (!input.empty()) {
        ASSERT_EQ(report.text, ExpectedReport(input, i + 1));
      }
      // The hint must rebuild the report from the previous text, and stay
      // local: one step touches at most two characters and writes one word.
      ASSERT_LE(report.offset + std::size_t{report.removed}, previous.size());
      ASSERT_LE(report.offset + std::size_t{report.inserted}, report.text.size());
      // Two characters go when one is removed and the next is written out in the same step, as
      // with "(5". Six is the length of SIEBEN, the longest digit word.
      EXPECT_LE(report.removed, 2U);
      EXPECT_LE(report.inserted, 6U);
      previous.replace(report.offset, report.removed, report.text, report.offset, report.inserted);
      ASSERT_EQ(previous, report.text);
      // Only reports count towards the maximum, not the input itself: "!" alone has a largest
      // working length of 0.
      largest = std::max(largest, report.length);
    }
    EXPECT_EQ(LargestWorkingLength(input), largest);
    // The reference model, which the window's model refuses texts by, agrees.
    EXPECT_EQ(reference::LargestWorkingLength(input), largest);
    EXPECT_TRUE(FitsCleaningLimit(input));
  }
}

struct LimitCase {
  std::string name;
  std::string input;
  std::uint64_t largest;  // the longest working text of the cleaning
  // Kept apart from largest because it cannot be derived from it: 65,535 times '!' peaks at
  // 65,534, yet does not fit because the input itself is too long.
  bool fits;
};

std::string Repeat(std::size_t n, char c) { return std::string(n, c); }

// The cases sit on both sides of the limit: 65,534 characters fit, 65,535 do not. One umlaut adds
// one character, so 65,532 letters and an 'ä' are 65,533 bytes that grow to exactly 65,534. With
// one letter more, an input of 65,534 bytes grows to 65,535 and no longer fits.
std::vector<LimitCase> LimitCases() {
  return {
      {"Empty", "", 0, true},
      {"OneRemoved", "!", 0, true},
      {"MaxLetters", Repeat(65534, 'a'), 65534, true},
      {"MaxPlusOneLetters", Repeat(65535, 'a'), 65535, false},
      {"NoCountWrapAt65536", Repeat(65536, 'a'), 65536, false},
      // The input itself is too long, although its cleaning only shrinks it.
      {"TooLongInputThatShrinks", Repeat(65535, '!'), 65534, false},
      {"UmlautReachesLimit", Repeat(65532, 'a') + "ä"_win1252, 65534, true},
      {"UmlautPassesLimit", Repeat(65533, 'a') + "ä"_win1252, 65535, false},
      // Every '7' grows by five: 10,922 of them give 65,532 characters.
      {"Sevens9362", Repeat(9362, '7'), 56172, true},
      {"MostSevens", Repeat(10922, '7'), 65532, true},
      {"MostSevensPaddedToLimit", Repeat(10922, '7') + "ab", 65534, true},
      {"MostSevensPaddedPastLimit", Repeat(10922, '7') + "abc", 65535, false},
      {"OneSevenTooMany", Repeat(10923, '7'), 65538, false},
      {"ShortInputThatGrowsPastLimit", Repeat(11000, '7'), 66000, false},
      // The peak counts, not the end: the two removals bring it back to 65,534.
      {"GrowsPastLimitThenShrinks", Repeat(10922, '7') + "ab!!", 65536, false},
  };
}

TEST(CleaningLimitTest, LargestWorkingLengthIsTheLongestReport) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LargestWorkingLength(c.input), c.largest);
    EXPECT_EQ(FitsCleaningLimit(c.input), c.fits);

    std::uint64_t longest = 0;
    std::size_t steps = 0;
    // Collected in a flag and checked once after the run, since a case can take 65,536 steps and
    // would otherwise report a failure for each of them.
    bool lengths_exact = true;
    // Inputs that do not fit are cleaned as well: CleanText is expected to finish them correctly,
    // and the limit is a question the caller puts separately through FitsCleaningLimit.
    const std::string result = CleanText(c.input, [&](const CleanStep& step) {
      ++steps;
      lengths_exact = lengths_exact && step.Length == step.Text.size();
      longest = std::max<std::uint64_t>(longest, step.Length);
    });
    EXPECT_TRUE(lengths_exact);
    EXPECT_EQ(longest, c.largest);
    EXPECT_EQ(steps, std::max<std::size_t>(c.input.size(), 1));
    EXPECT_EQ(result, reference::Clean(c.input));
    EXPECT_EQ(reference::LargestWorkingLength(c.input), c.largest);
    EXPECT_EQ(reference::FitsLengthLimit(c.input), c.fits);
  }
}

}  // namespace
}  // namespace coding
