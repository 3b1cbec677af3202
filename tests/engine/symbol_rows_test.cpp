// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/symbol_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "evaluation_test_support.h"

namespace coding {
namespace {

using testing::CountsOf;

std::array<SymbolRow, kSymbolCount> RowsOf(const SymbolCounts& counts) {
  return BuildSymbolRows(counts, BuildHuffmanCode(counts));
}

struct ExpectedRow {
  char symbol;
  std::uint32_t count;
  double share;
  unsigned text_rank;
  std::string_view optimal_code;
};

// «ES IST»: S twice, then space, E, I, T once in table order, then the
// symbols that do not occur, in table order: N is rank 6, R 7, A 8, ...
constexpr ExpectedRow kEsIstRows[] = {
    {' ', 1, 100.0 / 6, 2, "100"}, {'E', 1, 100.0 / 6, 3, "101"}, {'N', 0, 0.0, 6, ""},
    {'I', 1, 100.0 / 6, 4, "110"}, {'S', 2, 100.0 / 3, 1, "0"},   {'R', 0, 0.0, 7, ""},
    {'A', 0, 0.0, 8, ""},          {'T', 1, 100.0 / 6, 5, "111"}, {'D', 0, 0.0, 9, ""},
    {'#', 0, 0.0, 32, ""},
};

TEST(SymbolRowsTest, EsIstRowsAsWorkedOutByHand) {
  const auto rows = RowsOf(CountsOf("ES IST"));
  for (const ExpectedRow& expected : kEsIstRows) {
    const CodeEntry& entry = *EntryBySymbol(expected.symbol);
    SCOPED_TRACE(std::string(entry.Label));
    const SymbolRow& row = rows[entry.Rank - 1];
    EXPECT_EQ(row.Entry.Rank, entry.Rank);
    EXPECT_EQ(row.Entry.Label, entry.Label);
    EXPECT_EQ(row.Entry.Code, entry.Code);
    EXPECT_EQ(row.Count, expected.count);
    EXPECT_NEAR(row.Share, expected.share, 1e-12);
    EXPECT_EQ(row.TextRank, expected.text_rank);
    EXPECT_EQ(row.OptimalCode, expected.optimal_code);
  }
}

TEST(SymbolRowsTest, TextRanksArePermutationAndOrderByCountThenTableRank) {
  // R outnumbers S here, as in the sample text; the four A tie with the four N.
  const auto rows = RowsOf(CountsOf("RRRRRSSS AAAANNNN"));
  std::array<bool, kSymbolCount + 1> seen{};
  for (const SymbolRow& row : rows) {
    ASSERT_GE(row.TextRank, 1U);
    ASSERT_LE(row.TextRank, kSymbolCount);
    EXPECT_FALSE(seen[row.TextRank]) << row.TextRank;
    seen[row.TextRank] = true;
  }
  auto text_rank = [&](char c) { return rows[EntryBySymbol(c)->Rank - 1].TextRank; };
  EXPECT_EQ(text_rank('R'), 1U);
  EXPECT_EQ(text_rank('N'), 2U);  // table rank 3 before A's 7
  EXPECT_EQ(text_rank('A'), 3U);
  EXPECT_EQ(text_rank('S'), 4U);
  EXPECT_EQ(text_rank(' '), 5U);
  EXPECT_EQ(text_rank('E'), 6U);  // the first symbol that does not occur
  EXPECT_EQ(text_rank('#'), 32U);
}

TEST(SymbolRowsTest, NoSymbolGivesTheTableOrderAndNoShares) {
  const auto rows = RowsOf(SymbolCounts{});
  for (const SymbolRow& row : rows) {
    EXPECT_EQ(row.Count, 0U);
    EXPECT_EQ(row.Share, 0.0);
    EXPECT_EQ(row.TextRank, row.Entry.Rank);
    EXPECT_TRUE(row.OptimalCode.empty());
  }
}

}  // namespace
}  // namespace coding
