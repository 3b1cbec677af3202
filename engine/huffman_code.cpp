// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/huffman_code.h"

#include <algorithm>
#include <vector>

namespace coding {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct Node {
  std::uint64_t weight;
  unsigned smallest_rank;  // the smallest table rank among the symbols below
  std::size_t parent = kNone;
};

// The node that a merge takes first: lighter, or as light with the smaller rank.
bool TakenBefore(const Node& a, const Node& b) {
  return a.weight != b.weight ? a.weight < b.weight : a.smallest_rank < b.smallest_rank;
}

}  // namespace

HuffmanCode BuildHuffmanCode(const SymbolCounts& counts) {
  HuffmanCode result;

  // One leaf per symbol that occurs, in rank order.
  std::vector<Node> nodes;
  nodes.reserve(2 * kSymbolCount);
  std::array<std::size_t, kSymbolCount> leaf_of_rank;
  leaf_of_rank.fill(kNone);
  for (std::size_t r = 1; r <= kSymbolCount; ++r) {
    const std::uint32_t count = CountOf(counts, EntryByRank(static_cast<unsigned>(r)));
    if (count == 0) continue;
    leaf_of_rank[r - 1] = nodes.size();
    nodes.push_back({count, static_cast<unsigned>(r)});
  }
  if (nodes.empty()) return result;

  // At most 32 leaves: a search over the open nodes costs less than a heap.
  std::vector<std::size_t> open(nodes.size());
  for (std::size_t i = 0; i < open.size(); ++i) open[i] = i;
  auto take_first = [&] {
    const auto it = std::min_element(open.begin(), open.end(), [&](std::size_t a, std::size_t b) {
      return TakenBefore(nodes[a], nodes[b]);
    });
    const std::size_t taken = *it;
    open.erase(it);
    return taken;
  };
  while (open.size() > 1) {
    const std::size_t first = take_first();
    const std::size_t second = take_first();
    const std::size_t merged = nodes.size();
    nodes.push_back({nodes[first].weight + nodes[second].weight,
                     std::min(nodes[first].smallest_rank, nodes[second].smallest_rank)});
    nodes[first].parent = merged;
    nodes[second].parent = merged;
    open.push_back(merged);
  }

  // Each leaf's depth is its code length; a lone leaf gets one bit.
  std::array<unsigned, kSymbolCount> length{};
  std::vector<std::size_t> order;  // the ranks (less 1) that get a code
  for (std::size_t r = 0; r < kSymbolCount; ++r) {
    if (leaf_of_rank[r] == kNone) continue;
    unsigned depth = 0;
    for (std::size_t n = leaf_of_rank[r]; nodes[n].parent != kNone; n = nodes[n].parent) ++depth;
    length[r] = std::max(depth, 1U);
    order.push_back(r);
  }

  // Canonical codes, numbered in (length, rank) order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return length[a] < length[b]; });
  std::uint64_t code = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t r = order[i];
    if (i > 0) code = (code + 1) << (length[r] - length[order[i - 1]]);
    std::string& text = result.Codes[r];
    text.resize(length[r]);
    for (unsigned bit = 0; bit < length[r]; ++bit) {
      text[bit] = ((code >> (length[r] - 1 - bit)) & 1U) != 0 ? '1' : '0';
    }
    result.TotalBits += std::uint64_t{CountOf(counts, CodeTable[r])} * length[r];
  }
  return result;
}

}  // namespace coding
