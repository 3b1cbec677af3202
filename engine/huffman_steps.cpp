// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/huffman_steps.h"

#include <algorithm>

namespace coding {
namespace {

// Replays the optimal code's construction as a sequence of forests. RecordHuffmanSteps runs every
// merge once but keeps only the single-symbol trees and the two weights of each merge. ForestAfter
// starts again from those trees and repeats the first merges; since both go through MergeFirstTwo,
// they make the same choices. A tree holds no links between nodes, just its leaves with their
// depths, from which Canonical works out the codes.
struct Leaf {
  unsigned rank;
  std::uint64_t count;
  unsigned depth = 0;
  int part = 0;
};

struct Tree {
  std::uint64_t weight;
  unsigned smallest_rank;
  std::vector<Leaf> leaves;
};

// The tree a merge takes first: lighter, or as light with the smaller rank,
// as BuildHuffmanCode takes its nodes.
bool TakenBefore(const Tree& a, const Tree& b) {
  return a.weight != b.weight ? a.weight < b.weight : a.smallest_rank < b.smallest_rank;
}

std::vector<Tree> StartForest(const SymbolCounts& counts) {
  std::vector<Tree> forest;
  for (unsigned rank = 1; rank <= kSymbolCount; ++rank) {
    const std::uint32_t count = CountOf(counts, EntryByRank(rank));
    if (count != 0) forest.push_back({count, rank, {{rank, count}}});
  }
  return forest;
}

// Merges the two trees taken first; returns the merge. `forest` stays
// ordered by TakenBefore, the new tree in its place.
HuffmanMerge MergeFirstTwo(std::vector<Tree>& forest, std::size_t& merged) {
  // The first call finds the forest in table order, so it is sorted before the front two trees,
  // which must exist, are taken.
  std::sort(forest.begin(), forest.end(), TakenBefore);
  Tree first = std::move(forest[0]);
  Tree second = std::move(forest[1]);
  forest.erase(forest.begin(), forest.begin() + 2);
  const HuffmanMerge merge{first.weight, second.weight};
  Tree tree{first.weight + second.weight, std::min(first.smallest_rank, second.smallest_rank), {}};
  for (Leaf leaf : first.leaves) {
    ++leaf.depth;
    leaf.part = 1;
    tree.leaves.push_back(leaf);
  }
  for (Leaf leaf : second.leaves) {
    ++leaf.depth;
    leaf.part = 2;
    tree.leaves.push_back(leaf);
  }
  // Without this reset the tree of the previous merge would keep its marks.
  for (Tree& other : forest) {
    for (Leaf& leaf : other.leaves) leaf.part = 0;
  }
  // No two trees share a smallest rank, so the place is unique; its index is taken before the
  // insertion, which can invalidate the iterator.
  const auto place = std::upper_bound(forest.begin(), forest.end(), tree, TakenBefore);
  merged = static_cast<std::size_t>(place - forest.begin());
  forest.insert(place, std::move(tree));
  return merge;
}

// The canonical codes for the leaves' depths, numbered in (depth, rank)
// order; the leaves in table order.
ForestTree Canonical(const Tree& tree, bool finished) {
  std::vector<Leaf> order = tree.leaves;
  std::sort(order.begin(), order.end(), [](const Leaf& a, const Leaf& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.rank < b.rank;
  });
  ForestTree result{tree.weight, tree.smallest_rank, {}};
  // Depths 1, 2, 2 give the binary codes 0, then (0 + 1) << 1 = 10, then 10 + 1 = 11. The
  // ascending order keeps the unsigned shift from wrapping.
  std::uint64_t code = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    unsigned depth = order[i].depth;
    if (finished && order.size() == 1) depth = 1;  // a lone symbol still needs one bit
    if (i > 0) code = (code + 1) << (depth - order[i - 1].depth);
    std::string path(depth, '0');
    for (unsigned bit = 0; bit < depth; ++bit) {
      if (((code >> (depth - 1 - bit)) & 1U) != 0) path[bit] = '1';
    }
    result.Leaves.push_back({order[i].rank, path, order[i].count, order[i].part});
  }
  std::sort(result.Leaves.begin(), result.Leaves.end(),
            [](const ForestLeaf& a, const ForestLeaf& b) { return a.Rank < b.Rank; });
  return result;
}

}  // namespace

HuffmanSteps RecordHuffmanSteps(const SymbolCounts& counts) {
  HuffmanSteps steps;
  std::vector<Tree> forest = StartForest(counts);
  for (const Tree& tree : forest) steps.Start.push_back(Canonical(tree, forest.size() == 1));
  std::size_t merged = 0;
  while (forest.size() > 1) steps.Merges.push_back(MergeFirstTwo(forest, merged));
  return steps;
}

HuffmanForest ForestAfter(const HuffmanSteps& steps, std::size_t step) {
  std::vector<Tree> forest;
  for (const ForestTree& start : steps.Start) {
    forest.push_back(
        {start.Weight, start.SmallestRank, {{start.Leaves[0].Rank, start.Leaves[0].Count}}});
  }
  HuffmanForest result;
  std::size_t merged = 0;
  // A step past the last merge gives the finished forest; without the bound, MergeFirstTwo would
  // run with fewer than two trees.
  step = std::min(step, steps.StepCount());
  for (std::size_t k = 0; k < step; ++k) MergeFirstTwo(forest, merged);
  // With no merge nothing has sorted the forest yet, and Merged keeps its default.
  if (step == 0) {
    std::sort(forest.begin(), forest.end(), TakenBefore);
  } else {
    result.Merged = merged;
  }
  for (const Tree& tree : forest) result.Trees.push_back(Canonical(tree, forest.size() == 1));
  return result;
}

}  // namespace coding
