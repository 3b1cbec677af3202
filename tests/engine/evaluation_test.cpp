// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "engine_test_support.h"
#include "evaluation_test_support.h"

namespace coding {
namespace {

using testing::Encoded;

// What the window sees after "Codesatz generieren" on «ES IST».
TEST(EvaluateTest, EsIstEvaluatesTheWholeCodedText) {
  const Evaluation e = Evaluate("ES IST", "001 0010 000 0001 0010 00001 ");
  EXPECT_EQ(e.Decoding.Symbols, "ES IST");
  EXPECT_EQ(e.Decoding.Failure, DecodeFailure::None);
  EXPECT_TRUE(e.Comparison.Matches);
  ASSERT_TRUE(e.Figures.has_value());
  EXPECT_EQ(e.Figures->Symbols, 6U);
  EXPECT_EQ(e.Figures->Bits, 23U);
  EXPECT_EQ(e.Figures->OptimalBits, 14U);
  EXPECT_EQ(e.Rows[EntryBySymbol('S')->Rank - 1].Count, 2U);
  EXPECT_EQ(e.Rows[EntryBySymbol('S')->Rank - 1].OptimalCode, "0");
  EXPECT_EQ(e.PrefixPairs, 68U);
  ASSERT_TRUE(e.Ambiguity.has_value());
  EXPECT_EQ(e.Ambiguity->OtherReading, "S-");
}

// The generate command encoded only the first two characters (a layout
// switch before it left a smaller length): the figures cover what was coded.
TEST(EvaluateTest, PartlyCodedTextIsEvaluatedOverWhatWasCoded) {
  const Evaluation e = Evaluate("ES IST", Encoded("ES"));
  EXPECT_EQ(e.Decoding.Symbols, "ES");
  EXPECT_FALSE(e.Comparison.Matches);
  EXPECT_EQ(e.Comparison.Position, 3U);
  EXPECT_FALSE(e.Comparison.Decoded.has_value());
  EXPECT_EQ(e.Comparison.Cleaned, ' ');
  ASSERT_TRUE(e.Figures.has_value());
  EXPECT_EQ(e.Figures->Symbols, 2U);
  EXPECT_EQ(e.Figures->Bits, 7U);
  EXPECT_EQ(e.Rows[EntryBySymbol('T')->Rank - 1].Count, 0U);
  // The block "0010010" reads one way only: S, U or J as the first code
  // leaves "010", "10" or "0", and E as the second leaves "0".
  EXPECT_FALSE(e.Ambiguity.has_value());
}

// A code string damaged by hand: the figures cover the groups before the damage.
TEST(EvaluateTest, DamagedCodeStringIsEvaluatedUpToTheFailure) {
  const Evaluation e = Evaluate("ES IST", "001 0010 0x0 0001 ");
  EXPECT_EQ(e.Decoding.Failure, DecodeFailure::StrayCharacter);
  EXPECT_EQ(e.Decoding.FailurePosition, 11U);
  EXPECT_EQ(e.Decoding.Symbols, "ES");
  EXPECT_EQ(e.Comparison.Position, 3U);
  ASSERT_TRUE(e.Figures.has_value());
  EXPECT_EQ(e.Figures->Symbols, 2U);
}

TEST(EvaluateTest, NoCodeStringGivesNothingToEvaluate) {
  for (const std::string_view cleaned : {"", "ES IST"}) {
    const Evaluation e = Evaluate(cleaned, "");
    EXPECT_EQ(e.Decoding.Failure, DecodeFailure::None);
    EXPECT_EQ(e.Comparison.Matches, cleaned.empty());
    EXPECT_FALSE(e.Figures.has_value());
    EXPECT_FALSE(e.Ambiguity.has_value());
    EXPECT_EQ(e.PrefixPairs, 68U);
    for (const SymbolRow& row : e.Rows) EXPECT_EQ(row.Count, 0U);
  }
}

// On every cleaned text the figures agree with what the encoder reported.
TEST(EvaluateTest, FiguresAgreeWithTheEncoderOnRandomCleanedTexts) {
  std::mt19937 rng(777);
  for (int round = 0; round < 1000; ++round) {
    const std::string cleaned = CleanText(testing::RandomMessyInput(rng), [](const CleanStep&) {});
    SCOPED_TRACE("\"" + cleaned + "\"");
    std::string code_string;
    std::uint32_t bit_count = 0;
    EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
               [&](const EncodeStep& step) { bit_count = step.BitCount; });
    const Evaluation e = Evaluate(cleaned, code_string);
    EXPECT_TRUE(e.Comparison.Matches);
    ASSERT_EQ(e.Figures.has_value(), !cleaned.empty());
    if (!e.Figures) continue;
    EXPECT_EQ(e.Figures->Symbols, cleaned.size());
    EXPECT_EQ(e.Figures->Bits, bit_count);
    // A prefix-free code cannot beat the entropy bound, and Huffman's is
    // less than one bit per symbol above it; one distinct symbol alone
    // (entropy 0) takes exactly that one bit.
    const auto symbols = static_cast<double>(cleaned.size());
    EXPECT_GE(static_cast<double>(e.Figures->OptimalBits), e.Figures->EntropyBound - 1e-9);
    if (e.Figures->Entropy == 0.0) {
      EXPECT_EQ(e.Figures->OptimalBits, cleaned.size());
    } else {
      EXPECT_LT(static_cast<double>(e.Figures->OptimalBits), e.Figures->EntropyBound + symbols);
    }
    std::uint64_t optimal = 0;
    for (const SymbolRow& row : e.Rows)
      optimal += std::uint64_t{row.Count} * row.OptimalCode.size();
    EXPECT_EQ(optimal, e.Figures->OptimalBits);
  }
}

}  // namespace
}  // namespace coding
