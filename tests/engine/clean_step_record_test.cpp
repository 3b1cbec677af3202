// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a cleaning's steps against the cleaning itself: every
// working text the record rebuilds equals the one the engine reported at
// that step, for worked examples, random inputs and the inputs at the
// length limit; what each step did and by which rule, worked out by hand;
// reports that do not follow from the ones before are refused; and the
// record stays small at the limit.
#include "engine/clean_step_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_cleaning.h"
#include "engine_test_support.h"
#include "platform/text/win1252_literal.h"
#include "tests/reference/cleaning.h"

namespace coding {

using platform::operator""_win1252;
namespace {

using namespace std::string_view_literals;

CleanStepRecord Record(std::string_view input) {
  CleanStepRecord record(input);
  CleanText(input, [&record](const CleanStep& step) { record.Add(step); });
  return record;
}

bool Equal(const WorkingText& rebuilt, std::string_view reported) {
  return rebuilt.Length() == reported.size() &&
         reported.substr(0, rebuilt.Done.size()) == rebuilt.Done &&
         reported.substr(rebuilt.Done.size(), rebuilt.Written.size()) == rebuilt.Written &&
         reported.substr(rebuilt.Done.size() + rebuilt.Written.size()) == rebuilt.Rest;
}

// The character `i` of a rebuilt text.
char CharAt(const WorkingText& text, std::size_t i) {
  if (i < text.Done.size()) return text.Done[i];
  i -= text.Done.size();
  return i < text.Written.size() ? text.Written[i] : text.Rest[i - text.Written.size()];
}

// Records the cleaning of `input`, then cleans it again and compares every
// report with the record: the whole working text, the place, what stood
// there before (in the previous text, which equalled the previous report)
// and what the step wrote. Stops at the first difference, so that a long
// input gives one failure, not thousands.
void ExpectRecordReplaysTheCleaning(std::string_view input) {
  const CleanStepRecord record = Record(input);
  WorkingText previous = record.TextAt(0);
  ASSERT_EQ(previous.Joined(), input);
  std::uint32_t number = 0;
  bool differs = false;
  CleanText(input, [&](const CleanStep& step) {
    ++number;
    if (differs || number > record.StepCount()) return;
    const RecordedCleanStep recorded = record.StepAt(number);
    std::string removed;
    for (std::size_t i = step.Offset; i < std::size_t{step.Offset} + step.Removed; ++i) {
      removed += i < previous.Length() ? CharAt(previous, i) : '?';
    }
    WorkingText rebuilt = record.TextAt(number);
    differs = !Equal(rebuilt, step.Text) || recorded.Offset != step.Offset ||
              recorded.Removed != removed ||
              recorded.Inserted != step.Text.substr(step.Offset, step.Inserted);
    if (differs) {
      ADD_FAILURE() << "step " << number << " of " << record.StepCount() << ": rebuilt "
                    << ::testing::PrintToString(rebuilt.Joined().substr(0, 80)) << ", reported "
                    << ::testing::PrintToString(step.Text.substr(0, 80));
    }
    previous = std::move(rebuilt);
  });
  EXPECT_EQ(record.StepCount(), number);
  EXPECT_EQ(record.TextAt(record.StepCount()).Joined(), reference::Clean(input));
}

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

// The longest repetition of `unit` that the cleaning still accepts.
std::string LongestFitting(std::string_view unit) {
  std::size_t fits = 0;
  std::size_t fails = kMaxTextLength / unit.size() + 1;
  while (fails - fits > 1) {
    const std::size_t middle = (fits + fails) / 2;
    (FitsCleaningLimit(Repeat(unit, middle * unit.size())) ? fits : fails) = middle;
  }
  return Repeat(unit, fits * unit.size());
}

struct ReplayCase {
  std::string name;
  friend void PrintTo(const ReplayCase& row, std::ostream* os) { *os << row.name; }
  std::string input;
};

std::string Bytes(std::string_view text) { return std::string(text); }

std::vector<ReplayCase> ReplayCases() {
  const std::size_t limit = kMaxTextLength;
  return {
      {"Empty", ""},
      {"OneLetter", "a"},
      {"GroesseDrei", Bytes("Größe 3!"_win1252)},
      {"RemovalThenDigit", "a(5)"},
      {"RemovalThenUmlaut", Bytes("(über)"_win1252)},
      {"CrLfBetweenWords", Bytes("Zwei\r\nWörter.\r\n\r\nHaus 14"_win1252)},
      {"CrLfBeforeDigit", "x\r\n7\r\n\r\n9"},
      {"NulAndMarks", Bytes("a\0b;c#d\xA0-9"sv)},
      {"AlreadyClean", "ES IST. KLAR, KURZ: A-B #"},
      // At the length limit.
      {"LowerCaseLettersToLimit", Repeat("abcdefghijklmnopqrstuvwxyz", limit)},
      {"LongestGrowthByDigits", LongestFitting("7") + "ab"},
      {"RemovalBeforeEveryDigit", LongestFitting("!7")},
      {"UmlautsToLimit", LongestFitting("ä"_win1252)},
      {"CrLfRunToLimit", Repeat("\r\n", limit)},
      {"WordsBetweenCrLfRuns", LongestFitting("Zeile 1\r\n\r\n\r\nWort\r\n")},
      {"RemovedOnly", Repeat("!?;/()\t\"\u00A0€"_win1252, 500)},
  };
}

class CleanStepReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(CleanStepReplayTest, EveryRebuiltTextIsTheReportedOne) {
  const std::string& input = GetParam().input;
  ASSERT_TRUE(FitsCleaningLimit(input));
  ExpectRecordReplaysTheCleaning(input);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CleanStepReplayTest, ::testing::ValuesIn(ReplayCases()),
                         testing::RowName());

TEST(CleanStepRecordTest, RandomInputsReplayEveryReport) {
  std::mt19937 rng(20260621);
  for (int round = 0; round < 1000; ++round) {
    const std::string input = testing::RandomMessyInput(rng);
    SCOPED_TRACE(::testing::PrintToString(input));
    ExpectRecordReplaysTheCleaning(input);
    if (::testing::Test::HasFailure()) return;
  }
}

struct ExpectedStep {
  std::uint32_t offset;
  std::string_view removed;
  std::string_view inserted;
  CleanRule first;
  CleanRule second = CleanRule::kNone;
};

struct StepsCase {
  const char* name;
  friend void PrintTo(const StepsCase& row, std::ostream* os) { *os << row.name; }
  std::string_view input;
  std::vector<ExpectedStep> steps;
};

using enum CleanRule;

// Worked out by hand: every character makes one step, also one that stays
// as it is; a removal whose moved-up character is written out is one step
// of two characters, and the step after it looks at the word's last letter
// again, which stays.
const StepsCase kStepsCases[] = {
    {"GroesseDrei",
     "Größe 3!"_win1252,
     {{0, "G", "G", kUnchanged},
      {1, "r", "R", kCapitalLetter},
      {2, "ö"_win1252, "OE", kUmlautOrSharpS},
      {4, "ß"_win1252, "SZ", kUmlautOrSharpS},
      {6, "e", "E", kCapitalLetter},
      {7, " ", " ", kUnchanged},
      {8, "3", "DREI", kDigitWrittenOut},
      {12, "!", "", kRemoved}}},
    {"RemovalThenDigit",
     "a(5)",
     {{0, "a", "A", kCapitalLetter},
      {1, "(5", "FUENF", kRemoved, kDigitWrittenOut},
      {5, "F", "F", kUnchanged},
      {6, ")", "", kRemoved}}},
    {"LineBreaks",
     "x\r\n7\r\n",
     {{0, "x", "X", kCapitalLetter},
      {1, "\r", "", kLineBreakRemoved},
      {1, "\n7", "SIEBEN", kLineBreakRemoved, kDigitWrittenOut},
      {6, "N", "N", kUnchanged},
      {7, "\r", "", kLineBreakRemoved},
      {7, "\n", "", kLineBreakRemoved}}},
    {"CapitalUmlautAfterRemoval",
     "\tÄ"_win1252,
     {{0, "\tÄ"_win1252, "AE", kRemoved, kUmlautOrSharpS}, {1, "E", "E", kUnchanged}}},
    {"Empty", "", {{0, "", "", kNone}}},
};

class CleanStepsByHandTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(CleanStepsByHandTest, TellsWhatEachStepDidAndByWhichRule) {
  const StepsCase& c = GetParam();
  const CleanStepRecord record = Record(c.input);
  ASSERT_EQ(record.StepCount(), c.steps.size());
  for (std::uint32_t number = 1; number <= record.StepCount(); ++number) {
    SCOPED_TRACE("step " + std::to_string(number));
    const ExpectedStep& expected = c.steps[number - 1];
    const RecordedCleanStep step = record.StepAt(number);
    EXPECT_EQ(step.Number, number);
    EXPECT_EQ(step.Offset, expected.offset);
    EXPECT_EQ(step.Removed, expected.removed);
    EXPECT_EQ(step.Inserted, expected.inserted);
    EXPECT_EQ(step.First, expected.first);
    EXPECT_EQ(step.Second, expected.second);
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CleanStepsByHandTest, ::testing::ValuesIn(kStepsCases),
                         testing::RowName());

// Each byte alone is one step; its rule follows from what the reference
// model makes of it.
TEST(CleanStepRecordTest, EveryByteAloneGetsTheRuleItsCleanedFormShows) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE("byte " + std::to_string(b));
    const std::string_view cleaned = reference::CleanedFormOf(c);
    CleanRule expected = kUnchanged;
    if (cleaned.empty()) {
      expected = c == '\r' || c == '\n' ? kLineBreakRemoved : kRemoved;
    } else if (reference::IsWrittenOut(c)) {
      expected = c >= '0' && c <= '9' ? kDigitWrittenOut : kUmlautOrSharpS;
    } else if (cleaned[0] != c) {
      expected = kCapitalLetter;
    }
    const CleanStepRecord record = Record(std::string_view(&c, 1));
    ASSERT_EQ(record.StepCount(), 1U);
    const RecordedCleanStep step = record.StepAt(1);
    EXPECT_EQ(step.First, expected);
    EXPECT_EQ(step.Second, kNone);
    EXPECT_EQ(step.Removed, std::string(1, c));
    EXPECT_EQ(step.Inserted, cleaned);
  }
}

// A report that does not follow from the ones before is refused, and the
// record stays exactly as it was: it never rebuilds a text the cleaning did
// not report.
TEST(CleanStepRecordTest, RefusesAReportThatDoesNotFollowAndStaysAsItWas) {
  struct Bad {
    const char* name;
    CleanStep step;
  };
  // After the first two steps of "abcd": "ABcd", the next place 2.
  const Bad bad_reports[] = {
      {"goes back", {"ABcd", 4, 0, 1, 1, kCapitalLetter}},
      {"changes the text behind its place", {"ABCx", 4, 2, 1, 1, kCapitalLetter}},
      {"claims another length", {"ABCd", 5, 2, 1, 1, kCapitalLetter}},
      {"removes past the end", {"AB", 2, 2, 3, 0, kRemoved}},
      {"writes past the end", {"ABC", 3, 2, 1, 2, kCapitalLetter}},
      {"removes three characters at once", {"A", 1, 1, 3, 0, kRemoved}},
      {"gives no rule for its character", {"ABCd", 4, 2, 1, 1}},
      {"gives a second rule for one character", {"ABCd", 4, 2, 1, 1, kCapitalLetter, kRemoved}},
  };
  for (const Bad& bad : bad_reports) {
    SCOPED_TRACE(bad.name);
    CleanStepRecord record("abcd");
    record.Add({"Abcd", 4, 0, 1, 1, kCapitalLetter});
    record.Add({"ABcd", 4, 1, 1, 1, kCapitalLetter});
    EXPECT_THROW(record.Add(bad.step), std::invalid_argument);
    EXPECT_EQ(record.StepCount(), 2U);
    EXPECT_EQ(record.TextAt(2).Joined(), "ABcd");
    record.Add({"ABCd", 4, 2, 1, 1, kCapitalLetter});
    EXPECT_EQ(record.TextAt(3).Joined(), "ABCd");
    EXPECT_EQ(record.StepAt(3).Removed, "c");
  }
}

TEST(CleanStepRecordTest, AskingForAStepBeyondTheRecordThrows) {
  const CleanStepRecord record = Record("ab");
  EXPECT_THROW(record.TextAt(3), std::out_of_range);
  EXPECT_THROW(record.StepAt(0), std::out_of_range);
  EXPECT_THROW(record.StepAt(3), std::out_of_range);
}

// The record keeps no working text per step: at the limit it holds the
// input, the cleaned text and a few bytes per step, well under a megabyte
// (a copy of the text per step would take gigabytes, one per checkpoint
// tens of megabytes).
TEST(CleanStepRecordTest, StaysSmallAtTheLimit) {
  struct Limit {
    const char* name;
    std::string input;
  };
  const Limit limits[] = {
      {"lower-case letters", Repeat("abcdefghijklmnopqrstuvwxyz", kMaxTextLength)},
      {"removal before every umlaut", LongestFitting("!ä"_win1252)},
      {"digits", LongestFitting("7")},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.name);
    const CleanStepRecord record = Record(limit.input);
    EXPECT_LT(record.MemoryBytes(), std::size_t{1} << 20)
        << record.MemoryBytes() << " bytes for " << record.StepCount() << " steps";
  }
}

}  // namespace
}  // namespace coding
