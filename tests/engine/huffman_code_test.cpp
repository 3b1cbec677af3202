// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/huffman_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine_test_support.h"
#include "evaluation_test_support.h"

namespace coding {
namespace {

using testing::CountsByRank;
using testing::CountsOf;

struct HuffmanCase {
  const char* name;
  friend void PrintTo(const HuffmanCase& row, std::ostream* os) { *os << row.name; }
  std::string_view text;
  std::map<char, std::string_view> codes;  // every symbol not listed gets no code
  std::uint64_t total_bits;
};

// Worked out by hand: merge the two nodes with the smallest (weight,
// smallest rank inside), then number the codes by (length, rank).
const HuffmanCase kHuffmanCases[] = {
    {"NoSymbol", "", {}, 0},
    // Alone, a symbol still needs one bit per occurrence.
    {"OneSymbol", "EEEE", {{'E', "0"}}, 4},
    {"TwoSymbols", "   E", {{' ', "0"}, {'E', "1"}}, 4},
    // I+T and space+E merge at weight 2; the two pairs (ranks 1 and 4) go
    // together before S (rank 5), so S alone gets one bit.
    {"EsIst", "ES IST", {{'S', "0"}, {' ', "100"}, {'E', "101"}, {'I', "110"}, {'T', "111"}}, 14},
    // Equal lengths are numbered in table order: A 7, D 9, C 13, B 17.
    {"EqualCountsInTableOrder", "ABCD", {{'A', "00"}, {'D', "01"}, {'C', "10"}, {'B', "11"}}, 8},
    {"Skewed", "EEEEENNIS", {{'E', "0"}, {'N', "10"}, {'I', "110"}, {'S', "111"}}, 15},
    // N+I make a node of weight 2 beside space and E (2 each): space and E
    // go first, and all four codes get 2 bits.
    {"TiedLeavesFirst", "  EENI", {{' ', "00"}, {'E', "01"}, {'N', "10"}, {'I', "11"}}, 12},
    // Here space+E make the node of weight 2 (smallest rank 1); it goes
    // before N (rank 3), so the lighter pair ends up deepest. Taking leaves
    // first on a tie would give four codes of 2 bits, the same 12 bits.
    {"TiedNodeWithSmallerRankFirst",
     " ENNII",
     {{'I', "0"}, {'N', "10"}, {' ', "110"}, {'E', "111"}},
     12},
};

class HuffmanCodeTest : public ::testing::TestWithParam<HuffmanCase> {};

TEST_P(HuffmanCodeTest, GivesTheCodesWorkedOutByHand) {
  const HuffmanCase& c = GetParam();
  const HuffmanCode code = BuildHuffmanCode(CountsOf(c.text));
  for (const CodeEntry& entry : CodeTable) {
    const auto it = c.codes.find(entry.Symbol);
    EXPECT_EQ(code.Codes[entry.Rank - 1], it == c.codes.end() ? "" : it->second)
        << "symbol " << entry.Label;
  }
  EXPECT_EQ(code.TotalBits, c.total_bits);
}

INSTANTIATE_TEST_SUITE_P(Examples, HuffmanCodeTest, ::testing::ValuesIn(kHuffmanCases),
                         testing::RowName());

// 2^max minus the Kraft sum scaled by 2^max: 0 for a complete code.
std::int64_t KraftDeficit(const HuffmanCode& code) {
  std::size_t longest = 0;
  for (const std::string& c : code.Codes) longest = std::max(longest, c.size());
  std::int64_t sum = 0;
  for (const std::string& c : code.Codes) {
    if (!c.empty()) sum += std::int64_t{1} << (longest - c.size());
  }
  return (std::int64_t{1} << longest) - sum;
}

bool IsPrefixFree(const HuffmanCode& code) {
  for (const std::string& a : code.Codes) {
    for (const std::string& b : code.Codes) {
      if (&a != &b && !a.empty() && b.starts_with(a)) return false;
    }
  }
  return true;
}

// The fewest bits any prefix-free code can spend on `counts`: every choice of
// lengths 1..n-1 that satisfies Kraft's inequality has a prefix-free code.
std::uint64_t BruteForceOptimum(const std::vector<std::uint32_t>& counts) {
  if (counts.size() == 1) return counts[0];
  const std::size_t n = counts.size();
  const std::size_t deepest = n - 1;
  std::vector<std::size_t> lengths(n, 1);
  std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
  while (true) {
    std::uint64_t kraft = 0;  // in units of 2^-deepest
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < n; ++i) {
      kraft += std::uint64_t{1} << (deepest - lengths[i]);
      bits += std::uint64_t{counts[i]} * lengths[i];
    }
    if (kraft <= (std::uint64_t{1} << deepest)) best = std::min(best, bits);
    std::size_t i = 0;
    while (i < n && lengths[i] == deepest) lengths[i++] = 1;
    if (i == n) return best;
    ++lengths[i];
  }
}

TEST(HuffmanCodeTest, SmallRandomCountsGiveAnOptimalCompleteCanonicalCode) {
  std::mt19937 rng(1212);
  for (int round = 0; round < 400; ++round) {
    const std::size_t distinct = std::uniform_int_distribution<std::size_t>(1, 6)(rng);
    std::vector<unsigned> ranks(kSymbolCount);
    for (unsigned r = 0; r < kSymbolCount; ++r) ranks[r] = r + 1;
    std::shuffle(ranks.begin(), ranks.end(), rng);
    ranks.resize(distinct);
    std::array<std::uint32_t, kSymbolCount> by_rank{};
    std::vector<std::uint32_t> counts;
    // Small counts make ties, and so the tie rule, common.
    const std::uint32_t top = round % 2 == 0 ? 4 : 1000;
    for (const unsigned r : ranks) {
      by_rank[r - 1] = std::uniform_int_distribution<std::uint32_t>(1, top)(rng);
      counts.push_back(by_rank[r - 1]);
    }
    SCOPED_TRACE(::testing::PrintToString(by_rank));

    const HuffmanCode code = BuildHuffmanCode(CountsByRank(by_rank));
    EXPECT_EQ(code.TotalBits, BruteForceOptimum(counts));
    std::uint64_t bits = 0;
    std::vector<std::pair<std::size_t, unsigned>> by_length_and_rank;
    for (unsigned r = 1; r <= kSymbolCount; ++r) {
      const std::string& c = code.Codes[r - 1];
      ASSERT_EQ(c.empty(), by_rank[r - 1] == 0) << "rank " << r;
      ASSERT_EQ(c.find_first_not_of("01"), std::string::npos);
      bits += std::uint64_t{by_rank[r - 1]} * c.size();
      if (!c.empty()) by_length_and_rank.emplace_back(c.size(), r);
    }
    EXPECT_EQ(code.TotalBits, bits);
    EXPECT_TRUE(IsPrefixFree(code));
    if (distinct >= 2) {
      EXPECT_EQ(KraftDeficit(code), 0);
    }
    // Canonical: in (length, rank) order each code, padded with zeros to the
    // longest length, is a larger number than the one before.
    std::sort(by_length_and_rank.begin(), by_length_and_rank.end());
    std::string previous;
    for (const auto& [length, r] : by_length_and_rank) {
      std::string padded = code.Codes[r - 1];
      padded.resize(kSymbolCount, '0');
      EXPECT_LT(previous, padded) << "rank " << r;
      previous = padded;
    }
    EXPECT_EQ(code.Codes[by_length_and_rank.front().second - 1],
              std::string(by_length_and_rank.front().first, '0'));
  }
}

// Fibonacci counts (rank r counts F(33-r)) make the deepest tree possible
// for 32 symbols: each merge takes the node built before and the next leaf.
TEST(HuffmanCodeTest, FibonacciCountsGiveCodesOfUpTo31Bits) {
  std::array<std::uint32_t, kSymbolCount> by_rank{};
  std::uint32_t a = 1, b = 1;  // F(1), F(2)
  by_rank[31] = a;
  by_rank[30] = b;
  for (int r = 29; r >= 0; --r) {
    const std::uint32_t next = a + b;
    a = b;
    b = next;
    by_rank[static_cast<std::size_t>(r)] = next;
  }
  const HuffmanCode code = BuildHuffmanCode(CountsByRank(by_rank));
  std::uint64_t bits = 0;
  for (std::size_t r = 1; r <= 31; ++r) {
    SCOPED_TRACE("rank " + std::to_string(r));
    // r-1 ones and a closing zero: "0", "10", "110", ...
    EXPECT_EQ(code.Codes[r - 1], std::string(r - 1, '1') + '0');
    bits += std::uint64_t{by_rank[r - 1]} * r;
  }
  EXPECT_EQ(code.Codes[31], std::string(31, '1'));
  bits += 31;
  EXPECT_EQ(code.TotalBits, bits);
}

}  // namespace
}  // namespace coding
