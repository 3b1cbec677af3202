// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine_test_support.h"
#include "evaluation_test_support.h"

namespace coding {
namespace {

using testing::CountsByRank;
using testing::CountsOf;
using testing::Cycled;

std::optional<CodeFigures> FiguresOf(const SymbolCounts& counts) {
  return ComputeFigures(counts, BuildHuffmanCode(counts));
}

// 8, 4, 2 and 1 occurrences for the codes of 3, 4, 5 and 6 bits: counts that
// follow the table's own ranking. 66 symbols, 300 bits.
SymbolCounts CountsFollowingTheTable() {
  std::array<std::uint32_t, kSymbolCount> by_rank{};
  for (const CodeEntry& entry : CodeTable) {
    by_rank[entry.Rank - 1] = 1U << (6 - entry.Code.size());
  }
  return CountsByRank(by_rank);
}

struct FiguresCase {
  const char* name;
  friend void PrintTo(const FiguresCase& row, std::ostream* os) { *os << row.name; }
  SymbolCounts counts;
  std::uint64_t symbols;
  std::uint64_t bits;
  double bits_per_symbol;
  std::uint64_t ansi_bits;
  double percent_of_ansi;
  std::uint64_t fixed_bits;
  double percent_of_fixed;
  double entropy;
  double entropy_bound;
  std::uint64_t optimal_bits;
  double optimal_bits_per_symbol;
  double percent_over_optimal;
};

// Worked out by hand (with a calculator for the logarithms).
const FiguresCase kFiguresCases[] = {
    // E S space I S T: 3+4+3+4+4+5 bits; S has 1/3, the others 1/6 each:
    // H = 1/3·log2 3 + 4/6·log2 6; optimal code S 1 bit, the others 3.
    {"EsIst", CountsOf("ES IST"), 6, 23, 23.0 / 6, 48, 100.0 * 23 / 48, 30, 100.0 * 23 / 30,
     2.2516291673878226, 13.509775004326936, 14, 14.0 / 6, 100.0 * 9 / 14},
    // One distinct symbol: no uncertainty, yet one bit per symbol at best.
    {"OneDistinctSymbol", CountsOf("EEEE"), 4, 12, 3.0, 32, 37.5, 20, 60.0, 0.0, 0.0, 4, 1.0,
     200.0},
    {"TwoEqualSymbols", CountsOf("AB"), 2, 11, 5.5, 16, 68.75, 10, 110.0, 1.0, 2.0, 2, 1.0, 450.0},
    // The table's code beats the optimal prefix-free code (304 bits) and even
    // the entropy bound: without its separators it could not be read back.
    {"CountsFollowingTheTable", CountsFollowingTheTable(), 66, 300, 300.0 / 66, 528,
     100.0 * 300 / 528, 330, 100.0 * 300 / 330, 4.589848664813002, 302.9300118776581, 304,
     304.0 / 66, -100.0 * 4 / 304},
    // The window's largest text: 65,533 E and one '#'.
    {"OneRareSymbolAtTheLimit", CountsOf(std::string(65533, 'E') + '#'), 65534, 196605,
     196605.0 / 65534, 524272, 100.0 * 196605 / 524272, 327670, 100.0 * 196605 / 327670,
     0.0002661616871452502, 17.442640005376827, 65534, 1.0, 100.0 * (196605 - 65534) / 65534},
    // 65,534 six-bit symbols over 18 kinds: 14 of them 3,641 times, 4 of them
    // (Q : - #) 3,640 times; the optimal code gives 14 of 4 bits, 4 of 5 bits.
    {"SixBitSymbolsAtTheLimit", CountsOf(Cycled("MOBWFKZPVJYX.,Q:-#", 65534)), 65534, 393204, 6.0,
     524272, 75.0, 327670, 120.0, 4.169924992035958, 273271.86442808446, 276696, 276696.0 / 65534,
     100.0 * (393204 - 276696) / 276696},
};

class CodeFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

TEST_P(CodeFiguresTest, GivesTheFiguresWorkedOutByHand) {
  const FiguresCase& c = GetParam();
  const std::optional<CodeFigures> f = FiguresOf(c.counts);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Symbols, c.symbols);
  EXPECT_EQ(f->Bits, c.bits);
  ExpectClose(f->BitsPerSymbol, c.bits_per_symbol, "BitsPerSymbol");
  EXPECT_EQ(f->AnsiBits, c.ansi_bits);
  ExpectClose(f->PercentOfAnsi, c.percent_of_ansi, "PercentOfAnsi");
  EXPECT_EQ(f->FixedBits, c.fixed_bits);
  ExpectClose(f->PercentOfFixed, c.percent_of_fixed, "PercentOfFixed");
  ExpectClose(f->Entropy, c.entropy, "Entropy");
  ExpectClose(f->EntropyBound, c.entropy_bound, "EntropyBound");
  EXPECT_EQ(f->OptimalBits, c.optimal_bits);
  ExpectClose(f->OptimalBitsPerSymbol, c.optimal_bits_per_symbol, "OptimalBitsPerSymbol");
  ExpectClose(f->PercentOverOptimal, c.percent_over_optimal, "PercentOverOptimal");
}

INSTANTIATE_TEST_SUITE_P(Examples, CodeFiguresTest, ::testing::ValuesIn(kFiguresCases),
                         testing::RowName());

TEST(CodeFiguresTest, NoSymbolGivesNothingToEvaluate) {
  EXPECT_FALSE(FiguresOf(SymbolCounts{}).has_value());
  EXPECT_EQ(Entropy(SymbolCounts{}), 0.0);
}

// A lone symbol's entropy is exactly 0, not a rounding remainder that a
// window would show as "-0,00".
TEST(CodeFiguresTest, OneDistinctSymbolHasExactlyZeroEntropy) {
  for (const std::uint32_t n : {1U, 3U, 7U, 65534U, 100000U}) {
    SymbolCounts counts{};
    counts[*SlotOf('Q')] = n;
    EXPECT_EQ(Entropy(counts), 0.0) << n;
    EXPECT_EQ(FiguresOf(counts)->EntropyBound, 0.0) << n;
  }
}

}  // namespace
}  // namespace coding
