// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/huffman_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/coding.h"

namespace coding {
namespace {

SymbolCounts CountsOf(std::string_view text) {
  SymbolCounts counts{};
  CountSymbols(text, static_cast<std::uint32_t>(text.size()), counts);
  return counts;
}

// Replays random counts step by step and checks each merge against the forests before and after
// it, then compares the final tree with BuildHuffmanCode, so the recorded steps and the direct
// construction cannot drift apart.
TEST(HuffmanStepsTest, EachStepMergesTheTwoLightestTreesAndTheLastIsTheOptimalCode) {
  std::mt19937 rng(777);
  for (int round = 0; round < 300; ++round) {
    SymbolCounts counts{};
    // A draw of 0 leaves the symbol out, so about a third of the symbols are absent in a round.
    std::uniform_int_distribution<int> present(0, 2);
    // Even rounds draw counts from 1 to 4, which makes equal weights common; odd rounds spread
    // them up to 5000.
    std::uniform_int_distribution<std::uint32_t> count(1, round % 2 == 0 ? 4 : 5000);
    for (std::uint32_t& c : counts) c = present(rng) == 0 ? 0 : count(rng);
    const auto symbols = static_cast<std::size_t>(
        std::count_if(counts.begin(), counts.end(), [](std::uint32_t c) { return c > 0; }));
    // Without symbols there is no tree to look at, and symbols - 1 below would wrap around.
    if (symbols == 0) continue;
    const HuffmanSteps steps = RecordHuffmanSteps(counts);
    // Each merge turns two trees into one, so n single leaves need n-1 merges to become one tree.
    ASSERT_EQ(steps.StepCount(), symbols - 1);
    ASSERT_EQ(ForestAfter(steps, 0).Trees.size(), symbols);

    for (std::size_t k = 1; k <= steps.StepCount(); ++k) {
      const HuffmanForest before = ForestAfter(steps, k - 1);
      const HuffmanForest after = ForestAfter(steps, k);
      // Merges[k - 1] is the merge that leads from the forest after k-1 steps to the one after k.
      ASSERT_EQ(after.Trees.size(), before.Trees.size() - 1);
      // The forest is in the order the construction takes its trees.
      const HuffmanMerge& merge = steps.Merges[k - 1];
      EXPECT_EQ(merge.FirstWeight, before.Trees[0].Weight);
      EXPECT_EQ(merge.SecondWeight, before.Trees[1].Weight);
      // The trees left waiting may tie with the second one taken but must not be lighter.
      for (std::size_t t = 2; t < before.Trees.size(); ++t) {
        EXPECT_LE(merge.SecondWeight, before.Trees[t].Weight);
      }
      // Merged is the index of the new tree in the forest after the step; at() throws on a bad
      // index, which fails the test instead of reading past the end.
      const ForestTree& made = after.Trees.at(after.Merged);
      EXPECT_EQ(made.Weight, merge.Sum());
      EXPECT_EQ(made.Leaves.size(), before.Trees[0].Leaves.size() + before.Trees[1].Leaves.size());
      for (const ForestLeaf& leaf : made.Leaves) {
        // Part tells which of the two merged trees a leaf came from: 1 for the first taken, 2 for
        // the second.
        const auto& from = before.Trees[leaf.Part == 1 ? 0 : 1].Leaves;
        EXPECT_TRUE(std::any_of(from.begin(), from.end(),
                                [&](const ForestLeaf& l) { return l.Rank == leaf.Rank; }));
      }
    }

    const HuffmanForest last = ForestAfter(steps, steps.StepCount());
    ASSERT_EQ(last.Trees.size(), 1U);
    const HuffmanCode optimal = BuildHuffmanCode(counts);
    for (const ForestLeaf& leaf : last.Trees[0].Leaves) {
      // Leaves carry table ranks, which start at 1, while Codes is indexed from 0.
      EXPECT_EQ(leaf.Path, optimal.Codes[leaf.Rank - 1]) << leaf.Rank;
    }
    EXPECT_EQ(last.Trees[0].Leaves.size(), symbols);
  }
}

TEST(HuffmanStepsTest, TiesGoToTheSmallerTableRank) {
  // Four symbols of one count each: E (rank 2), N (3), I (4), S (5).
  const HuffmanSteps steps = RecordHuffmanSteps(CountsOf("SINE"));
  ASSERT_EQ(steps.StepCount(), 3U);
  const HuffmanForest first = ForestAfter(steps, 1);
  // E and N merge first; the tree of weight 2 then waits behind I and S.
  ASSERT_EQ(first.Trees.size(), 3U);
  // The forest is now I (1), S (1), E+N (2), so the new tree has index 2.
  EXPECT_EQ(first.Merged, 2U);
  const ForestTree& made = first.Trees[2];
  ASSERT_EQ(made.Leaves.size(), 2U);
  EXPECT_EQ(made.Leaves[0].Rank, 2U);
  EXPECT_EQ(made.Leaves[0].Part, 1);
  EXPECT_EQ(made.Leaves[1].Rank, 3U);
  EXPECT_EQ(made.Leaves[1].Part, 2);
  EXPECT_EQ(first.Trees[0].Leaves[0].Rank, 4U);
  EXPECT_EQ(first.Trees[0].Leaves[0].Path, "");
}

// A lone symbol is the exception to the empty path of an unmerged leaf: it gets "0" at once, since
// no merge will ever give it a bit. With all counts zero, even the starting forest is empty.
TEST(HuffmanStepsTest, OneSymbolNeedsNoStepAndGetsOneBit) {
  const HuffmanSteps steps = RecordHuffmanSteps(CountsOf("EEE"));
  EXPECT_EQ(steps.StepCount(), 0U);
  const HuffmanForest forest = ForestAfter(steps, 0);
  ASSERT_EQ(forest.Trees.size(), 1U);
  EXPECT_EQ(forest.Trees[0].Leaves[0].Path, "0");
  EXPECT_EQ(forest.Trees[0].Weight, 3U);
  EXPECT_TRUE(RecordHuffmanSteps(SymbolCounts{}).Start.empty());
}

}  // namespace
}  // namespace coding
