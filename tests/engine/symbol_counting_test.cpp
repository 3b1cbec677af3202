// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/symbol_counting.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/text_cleaning.h"
#include "engine_test_support.h"
#include "platform/text/win1252_literal.h"

namespace coding {
namespace {

using platform::operator""_win1252;
using Column = std::array<std::string, kSymbolCount>;

// The symbols in rank order, i.e. in the order of the grid's rows 1 to 32.
constexpr std::string_view kRankOrder = " ENISRATDHULCGMOBWFKZPVJYX.,Q:-#";

// The "Anzahl" column that counting `counted` from zero must show, worked
// out without the engine's slots.
Column ExpectedColumn(std::string_view counted) {
  // Counts are kept by grid row, never by slot, so a wrong slot-to-row mapping in CountColumn
  // shows up as a difference.
  std::array<unsigned long, kSymbolCount> counts{};
  for (const char c : counted) {
    const std::size_t row = kRankOrder.find(c);
    // A character outside the 32 symbols has no row and adds nothing: "Ae" counts one A and no E.
    if (row != std::string_view::npos) ++counts[row];
  }
  Column column;
  for (std::size_t row = 0; row < kSymbolCount; ++row) column[row] = std::to_string(counts[row]);
  return column;
}

TEST(SymbolCountingTest, SlotsFollowTheCountersOwnOrder) {
  int with_slot = 0;
  // The loop variable is an int because a char could never reach 256 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE("byte " + std::to_string(b));
    std::optional<std::size_t> expected;
    if (c == ' ') expected = 0;
    if (c >= 'A' && c <= 'Z') expected = static_cast<std::size_t>(c - 'A' + 1);
    // The mark's position is added to 27, the slot after Z in 26: '.' gives 27 + 0 and '#' gives
    // 27 + 4 = 31.
    if (const std::size_t mark = std::string_view(".,:-#").find(c);
        mark != std::string_view::npos) {
      expected = 27 + mark;
    }
    EXPECT_EQ(SlotOf(c), expected);
    // Tests whether a slot exists, not its value, so the space in slot 0 is counted too.
    with_slot += expected ? 1 : 0;
  }
  // One space, 26 letters and 5 marks.
  EXPECT_EQ(with_slot, 32);
}

TEST(SymbolCountingTest, ColumnShowsGroesszeDreiInRankOrder) {
  SymbolCounts counts{};
  // The 12 characters are three E, two R and one each of G, O, S, Z, space, D and I.
  CountSymbols("GROESZE DREI", 12, counts);
  const Column expected = {"1", "3", "0", "1", "1", "2", "0", "0", "1", "0", "0",
                           "0", "0", "1", "0", "1", "0", "0", "0", "0", "1", "0",
                           "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  EXPECT_EQ(CountColumn(counts), expected);
}

struct CountCase {
  const char* name;
  friend void PrintTo(const CountCase& row, std::ostream* os) { *os << row.name; }
  std::string_view earlier;  // counted in full before, without zeroing
  std::string_view text;
  std::uint32_t n;
  std::string_view counted;  // everything the counters must hold afterwards
};

// In CharactersWithoutSlotSkipped the six bytes are A, e, NUL, Ä, 7 and space. Only A and the
// space have a slot: the lower-case e is skipped, not counted as E, and the NUL must not end the
// text.
const CountCase kCountCases[] = {
    {"FirstPositionsOnly", "", "GROESZE DREI", 5, "GROES"},
    {"NLargerThanText", "", "GROESZE DREI", 100, "GROESZE DREI"},
    {"NZeroFromZero", "", "GROESZE DREI", 0, ""},
    {"NZeroKeepsEarlierCounts", "A-B", "GROESZE DREI", 0, "A-B"},
    {"SecondTextAddsToFirst", "ES IST", "A, B: C. #", 10, "ES ISTA, B: C. #"},
    {"CharactersWithoutSlotSkipped", "", "Ae\0Ä7 "_win1252, 6, "A "},
    {"EmptyText", "", "", 3, ""},
};

class CountSymbolsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSymbolsTest, AddsTheFirstNCharacters) {
  const CountCase& c = GetParam();
  SymbolCounts counts{};
  CountSymbols(c.earlier, static_cast<std::uint32_t>(c.earlier.size()), counts);
  CountSymbols(c.text, c.n, counts);
  EXPECT_EQ(CountColumn(counts), ExpectedColumn(c.counted));
}

INSTANTIATE_TEST_SUITE_P(Cases, CountSymbolsTest, ::testing::ValuesIn(kCountCases),
                         testing::RowName());

TEST(SymbolCountingTest, CleanedTextsAddUpAndDoubleWhenCountedTwice) {
  std::mt19937 rng(7);
  for (int round = 0; round < 1000; ++round) {
    const std::string cleaned = CleanText(testing::RandomMessyInput(rng), [](const CleanStep&) {});
    SCOPED_TRACE(cleaned);
    const auto n = static_cast<std::uint32_t>(cleaned.size());
    SymbolCounts once{};
    CountSymbols(cleaned, n, once);
    // Cleaned text holds only symbols with a slot, so none may be skipped and the counters add up
    // to the text's length. The 64-bit start value makes the whole sum 64 bits wide.
    EXPECT_EQ(std::accumulate(once.begin(), once.end(), std::uint64_t{0}), n);
    EXPECT_EQ(CountColumn(once), ExpectedColumn(cleaned));

    SymbolCounts twice = once;
    CountSymbols(cleaned, n, twice);
    for (std::size_t slot = 0; slot < kSymbolCount; ++slot) EXPECT_EQ(twice[slot], 2 * once[slot]);
  }
}

TEST(SymbolCountingTest, CounterPassesSixteenBitsWithoutWrapping) {
  SymbolCounts counts{};
  // 65535 is the largest 16-bit value, so the single E added next would turn a 16-bit counter to
  // 0. Index 1 of the column is E, index 0 the space.
  const std::string e_run(65535, 'E');
  CountSymbols(e_run, 65535, counts);
  EXPECT_EQ(CountColumn(counts)[1], "65535");
  CountSymbols("E", 1, counts);
  EXPECT_EQ(CountColumn(counts)[1], "65536");

  SymbolCounts spaces{};
  // Passes the 16-bit range within one call; a wrapped counter would show 70000 - 65536 = 4464.
  const std::string space_run(70000, ' ');
  CountSymbols(space_run, 70000, spaces);
  EXPECT_EQ(CountColumn(spaces)[0], "70000");
}

}  // namespace
}  // namespace coding
