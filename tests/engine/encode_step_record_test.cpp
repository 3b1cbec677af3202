// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a coding's steps against EncodeText's own reports: the code
// string and the bits after every step, and each step's symbol and code as
// the reference model codes them; a code string handed in; reports that do
// not follow are refused.
#include "engine/encode_step_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_generation.h"
#include "engine_test_support.h"
#include "tests/reference/codes.h"

namespace coding {
namespace {

using namespace std::string_view_literals;

EncodeStepRecord Record(std::string_view text, std::uint32_t n, std::string code_string = {}) {
  EncodeStepRecord record(text);
  EncodeText(text, n, code_string, [&record](const EncodeStep& step) { record.Add(step); });
  return record;
}

struct CodingCase {
  std::string name;
  friend void PrintTo(const CodingCase& row, std::ostream* os) { *os << row.name; }
  std::string prior;  // the code string handed in
  std::string text;
  std::uint32_t n;
};

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

std::vector<CodingCase> CodingCases() {
  return {
      {"EsIst", "", "ES IST", 6},
      {"FewerThanTheText", "", "ES IST", 2},
      {"MoreThanTheText", "", "EN", 40},
      {"OutsideTheAlphabet", "", std::string("Ee\0E"sv), 4},
      {"HandedInCodeString", "000 ", "E#", 2},
      // The longest code string: 65,534 symbols of six bits, 458,738 characters.
      {"SixBitSymbolsToLimit", "", Repeat("MOBWFKZPVJYX.,Q:-#", kMaxTextLength), kMaxTextLength},
      {"EveryRankToLimit", "", Repeat(" ENISRATDHULCGMOBWFKZPVJYX.,Q:-#", kMaxTextLength),
       kMaxTextLength},
  };
}

class EncodeStepReplayTest : public ::testing::TestWithParam<CodingCase> {};

// Every report is compared with what the record gives for its step. The
// code string only grows, so the record's code string after a step is the
// end of the previous one and the appended group: compared so at every
// step, and whole every 1,024 steps and at the end.
TEST_P(EncodeStepReplayTest, EveryStepIsTheReportedOne) {
  const CodingCase& c = GetParam();
  const EncodeStepRecord record = Record(c.text, c.n, c.prior);
  EXPECT_EQ(record.CodeStringAt(0), c.prior);
  EXPECT_EQ(record.BitCountAt(0), testing::CountBits(c.prior));
  std::string code_string = c.prior;
  std::uint32_t number = 0;
  bool differs = false;
  EncodeText(c.text, c.n, code_string, [&](const EncodeStep& step) {
    ++number;
    if (differs || number > record.StepCount()) return;
    const std::string_view kept = record.CodeStringAt(number);
    const RecordedEncodeStep recorded = record.StepAt(number);
    const char symbol = c.text[number - 1];
    const std::uint32_t start = step.Length - step.Appended;
    differs = kept.size() != step.Length || kept.substr(start) != step.CodeString.substr(start) ||
              ((number % 1024 == 0 || number == c.n) && kept != step.CodeString) ||
              record.BitCountAt(number) != step.BitCount || recorded.Number != number ||
              recorded.Symbol != symbol || recorded.Code != reference::CodeOf(symbol) ||
              recorded.CodeStart != start || recorded.BitCount != step.BitCount;
    if (differs) ADD_FAILURE() << "step " << number << " of " << record.StepCount();
  });
  EXPECT_EQ(record.StepCount(), number);
  EXPECT_EQ(record.CodeStringAt(record.StepCount()), code_string);
  EXPECT_EQ(code_string, c.prior + reference::Encode(c.text, c.n));
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeStepReplayTest, ::testing::ValuesIn(CodingCases()),
                         testing::RowName());

TEST(EncodeStepRecordTest, NothingToEncodeLeavesNoStep) {
  const EncodeStepRecord record = Record("ES IST", 0);
  EXPECT_EQ(record.StepCount(), 0U);
  EXPECT_EQ(record.CodeStringAt(0), "");
  EXPECT_EQ(record.BitCountAt(0), 0U);
  EXPECT_THROW(record.StepAt(1), std::out_of_range);
  EXPECT_THROW(record.CodeStringAt(1), std::out_of_range);
}

TEST(EncodeStepRecordTest, RefusesAReportThatDoesNotFollowAndStaysAsItWas) {
  struct Bad {
    const char* name;
    EncodeStep step;
  };
  // After the first step of "ES": "001 ", 3 bits.
  const Bad bad_reports[] = {
      {"drops the previous group", {"0010 ", 5, 4, 5}},
      {"appends without a space", {"001 00100", 9, 8, 5}},
      {"claims another length", {"001 0010 ", 10, 7, 5}},
      {"appends more than it has", {"001 0010 ", 9, 7, 12}},
  };
  for (const Bad& bad : bad_reports) {
    SCOPED_TRACE(bad.name);
    EncodeStepRecord record("ES");
    record.Add({"001 ", 4, 3, 4});
    EXPECT_THROW(record.Add(bad.step), std::invalid_argument);
    EXPECT_EQ(record.StepCount(), 1U);
    EXPECT_EQ(record.CodeStringAt(1), "001 ");
    record.Add({"001 0010 ", 9, 7, 5});
    EXPECT_EQ(record.StepAt(2).Code, "0010");
  }
  EncodeStepRecord full("E");
  full.Add({"001 ", 4, 3, 4});
  EXPECT_THROW(full.Add({"001 001 ", 8, 6, 4}), std::invalid_argument)
      << "more reports than the text has characters";
}

}  // namespace
}  // namespace coding
