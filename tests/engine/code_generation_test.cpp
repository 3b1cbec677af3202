// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "engine_test_support.h"

namespace coding {
namespace {

using namespace std::string_view_literals;
using testing::CountBits;
using testing::RecordEncoding;

// The expected state after one position. code_string is the whole string so far, not just the new
// group; length counts its characters with the spaces, bit_count only the 0s and 1s, and appended
// the new group with its closing space. After "ES" that is "001 0010 ", 9, 7 and 5.
struct Report {
  std::string_view code_string;
  std::uint32_t length;
  std::uint32_t bit_count;
  std::uint32_t appended;
};

struct EncodeCase {
  const char* name;
  friend void PrintTo(const EncodeCase& row, std::ostream* os) { *os << row.name; }
  std::string_view prior;  // the code string handed in
  std::string_view cleaned;
  // May be larger than the text: the shorter of the two decides how many reports come, so "EN"
  // with 40 gives two.
  std::uint32_t n;
  std::vector<Report> reports;
};

const EncodeCase kEncodeCases[] = {
    {"EsIst",
     "",
     "ES IST",
     6,
     {{"001 ", 4, 3, 4},
      {"001 0010 ", 9, 7, 5},
      {"001 0010 000 ", 13, 10, 4},
      {"001 0010 000 0001 ", 18, 14, 5},
      {"001 0010 000 0001 0010 ", 23, 18, 5},
      {"001 0010 000 0001 0010 00001 ", 29, 23, 6}}},
    {"AToZ",
     "",
     "A-Z",
     3,
     {{"00000 ", 6, 5, 6}, {"00000 010000 ", 13, 11, 7}, {"00000 010000 000110 ", 20, 17, 7}}},
    {"OneSpace", "", " ", 1, {{"000 ", 4, 3, 4}}},
    {"LastTwoEntries", "", "-#", 2, {{"010000 ", 7, 6, 7}, {"010000 010001 ", 14, 12, 7}}},
    {"NSmallerThanText", "", "ES IST", 2, {{"001 ", 4, 3, 4}, {"001 0010 ", 9, 7, 5}}},
    {"NLargerThanText", "", "EN", 40, {{"001 ", 4, 3, 4}, {"001 0000 ", 9, 7, 5}}},
    // A character outside the alphabet is still reported, with nothing added.
    {"CharacterOutsideAlphabet",
     "",
     "EeE",
     3,
     {{"001 ", 4, 3, 4}, {"001 ", 4, 3, 0}, {"001 001 ", 8, 6, 4}}},
    {"NulOutsideAlphabet", "", "\0E"sv, 2, {{"", 0, 0, 0}, {"001 ", 4, 3, 4}}},
    // The bit count covers the whole code string, groups handed in included.
    {"AppendsToGivenCodeString", "000 ", "E", 1, {{"000 001 ", 8, 6, 4}}},
};

class EncodeTextTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTextTest, ReportsEveryPosition) {
  const EncodeCase& c = GetParam();
  std::string code_string(c.prior);
  const auto reports = RecordEncoding(c.cleaned, c.n, code_string);
  // Stops the test on a mismatch, since the loop indexes both lists by the same position.
  ASSERT_EQ(reports.size(), c.reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i + 1));
    EXPECT_EQ(reports[i].code_string, c.reports[i].code_string);
    EXPECT_EQ(reports[i].length, c.reports[i].length);
    EXPECT_EQ(reports[i].bit_count, c.reports[i].bit_count);
    EXPECT_EQ(reports[i].appended, c.reports[i].appended);
  }
  // back() needs at least one expected report, so cases that report nothing have their own test
  // below.
  EXPECT_EQ(code_string, c.reports.back().code_string);
}

INSTANTIATE_TEST_SUITE_P(Examples, EncodeTextTest, ::testing::ValuesIn(kEncodeCases),
                         testing::RowName());

TEST(EncodeTextTest, NothingToEncodeGivesNoReport) {
  struct Empty {
    std::string_view cleaned;
    std::uint32_t n;
  };
  // Covers a zero count, an empty text and both together; the string filled beforehand shows that
  // such a call neither clears nor extends it.
  for (const Empty& c : {Empty{"ES IST", 0}, Empty{"", 0}, Empty{"", 5}}) {
    SCOPED_TRACE(std::string(c.cleaned) + " n=" + std::to_string(c.n));
    std::string code_string = "001 ";
    EXPECT_TRUE(RecordEncoding(c.cleaned, c.n, code_string).empty());
    EXPECT_EQ(code_string, "001 ");
  }
}

TEST(EncodeTextTest, WholeAlphabetInRankOrderCosts170Bits) {
  std::string cleaned;
  std::string expected;
  for (const CodeEntry& entry : CodeTable) {
    cleaned += entry.Symbol;
    expected += std::string(entry.Code) + ' ';
  }
  std::string code_string;
  // The table has 2 codes of 3 bits, 4 of 4, 8 of 5 and 18 of 6: 6 + 16 + 40 + 108 = 170.
  const auto reports = RecordEncoding(cleaned, 32, code_string);
  EXPECT_EQ(code_string, expected);
  ASSERT_EQ(reports.size(), 32U);
  EXPECT_EQ(reports.back().bit_count, 170U);
}

// Splits a grouped code string back into symbols; the grouped form is the
// one that can be read back.
std::string Decode(std::string_view code_string) {
  std::map<std::string_view, char, std::less<>> symbol_by_code;
  for (const CodeEntry& entry : CodeTable) symbol_by_code.emplace(entry.Code, entry.Symbol);
  std::string symbols;
  while (!code_string.empty()) {
    const std::size_t end = code_string.find(' ');
    // Neither this marker nor the '?' below can occur in a text of table symbols, so a malformed
    // code string fails the caller's comparison.
    if (end == std::string_view::npos) return symbols + "<unclosed group>";
    const auto it = symbol_by_code.find(code_string.substr(0, end));
    symbols += it == symbol_by_code.end() ? '?' : it->second;
    code_string.remove_prefix(end + 1);
  }
  return symbols;
}

TEST(EncodeTextTest, RandomTextsKeepCodeStringBitCountAndHintsConsistent) {
  // The fixed seed gives the same texts on every run, so a failing round can be repeated.
  std::mt19937 rng(424242);
  for (int round = 0; round < 3000; ++round) {
    // Half of the texts come from a cleaning, half keep characters outside the alphabet.
    std::string text = testing::RandomMessyInput(rng);
    if (round % 2 == 0) text = CleanText(text, [](const CleanStep&) {});
    // Ranges from 0 to three past the end of the text, so rounds with no report and rounds with
    // too large a count both occur.
    const auto n = std::uniform_int_distribution<std::uint32_t>(
        0, static_cast<std::uint32_t>(text.size()) + 3)(rng);
    SCOPED_TRACE(::testing::PrintToString(text) + " n=" + std::to_string(n));

    std::string code_string;
    const auto reports = RecordEncoding(text, n, code_string);
    const std::size_t positions = std::min<std::size_t>(n, text.size());
    ASSERT_EQ(reports.size(), positions);

    std::string rebuilt;
    for (std::size_t p = 0; p < positions; ++p) {
      const auto& report = reports[p];
      ASSERT_EQ(report.length, report.code_string.size());
      ASSERT_EQ(report.bit_count, CountBits(report.code_string));
      const CodeEntry* entry = EntryBySymbol(text[p]);
      ASSERT_EQ(report.appended, entry ? entry->Code.size() + 1 : 0U);
      // Must hold before the subtraction below: the values are unsigned, and a larger appended
      // would wrap around to a huge start position.
      ASSERT_LE(report.appended, report.length);
      // Takes only the tail that the report claims to have added. If the joined tails equal the
      // reported string at each position, nothing written earlier was changed.
      rebuilt.append(report.code_string, report.length - report.appended, report.appended);
      ASSERT_EQ(rebuilt, report.code_string);
    }
    ASSERT_EQ(rebuilt, code_string);

    std::string symbols(text.substr(0, positions));
    // Characters outside the alphabet leave no group, so they are dropped before comparing with
    // the decoded text.
    std::erase_if(symbols, [](char c) { return !InReducedAlphabet(c); });
    EXPECT_EQ(Decode(code_string), symbols);
    const std::uint32_t bits = reports.empty() ? 0 : reports.back().bit_count;
    // Each encoded symbol adds its bits and exactly one space.
    EXPECT_EQ(code_string.size(), bits + symbols.size());
    // Two spaces in a row would mean an empty group, for instance from a character without a code.
    EXPECT_EQ(code_string.find("  "), std::string::npos);

    EXPECT_EQ(BlockForm(code_string).size(), bits);
    // Switching to the block form drops the spaces; switching back has to restore the same groups
    // from the bits.
    const LayoutSwitch to_block = ToggleLayout(LayoutMode::Grouped, code_string);
    EXPECT_EQ(ToggleLayout(to_block.Mode, code_string).Text, code_string);
  }
}

// A run of one symbol with its expected totals: 16,384 E give 16,384 × 4 = 65,536 characters and ×
// 3 = 49,152 bits.
struct LongRun {
  const char* name;
  char symbol;
  std::uint32_t count;
  std::uint32_t final_length;
  std::uint32_t final_bits;
};

// Long runs whose code string or bit count passes 65,535: both go on
// exactly instead of starting again at 0.
constexpr LongRun kLongRuns[] = {
    {"CodeStringReaches65536", 'E', 16384, 65536, 49152},
    {"BitCountPasses65535", '#', 10923, 76461, 65538},
};

TEST(EncodeTextTest, LongRunsKeepExactLengthAndBitCount) {
  for (const LongRun& run : kLongRuns) {
    SCOPED_TRACE(run.name);
    const std::string cleaned(run.count, run.symbol);
    // Bits per symbol, without the space. The lookup result is dereferenced unchecked, so a run's
    // symbol must be in the table.
    const auto group = static_cast<std::uint32_t>(EntryBySymbol(run.symbol)->Code.size());
    std::string code_string;
    std::uint32_t positions = 0;
    EncodeStep last{};
    // Gathers the checks of all steps into one flag, so a fault is reported once and not thousands
    // of times.
    bool steady = true;
    EncodeText(cleaned, run.count, code_string, [&](const EncodeStep& step) {
      ++positions;
      // For the third E: length 4 × 3 = 12, bit count 3 × 3 = 9, appended 4.
      steady = steady && step.Length == (group + 1) * positions &&
               step.BitCount == group * positions && step.Appended == group + 1 &&
               step.CodeString.size() == step.Length;
      last = step;
    });
    EXPECT_EQ(positions, run.count);
    EXPECT_TRUE(steady);
    // Only the numbers of the last step are read after the call; the text itself is checked
    // through code_string.
    EXPECT_EQ(last.Length, run.final_length);
    EXPECT_EQ(last.BitCount, run.final_bits);
    EXPECT_EQ(code_string.size(), run.final_length);
    EXPECT_EQ(CountBits(code_string), run.final_bits);
    EXPECT_EQ(BlockForm(code_string).size(), run.final_bits);
  }
}

}  // namespace
}  // namespace coding
