// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The optimal code's construction replayed merge by merge, for a class to
// build the code by hand: the forest starts with one tree per symbol that
// occurs, and each step merges the two lightest trees, by the same rule and
// tie rule as BuildHuffmanCode (huffman_code.h), until one tree is left.
// Every tree of a forest is given by its symbols' depths and shown with
// the canonical codes for those depths, numbered in (length, table rank)
// order as the optimal code is, so that the last forest is exactly the
// tree of the optimal code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/symbol_counting.h"

namespace coding {

struct ForestLeaf {
  unsigned Rank;        // the symbol's table rank
  std::string Path;     // its code within its tree; "" for a tree of one symbol
  std::uint64_t Count;  // its count
  // For the tree a step made: 1 when the symbol came from the first tree
  // merged (the lighter), 2 from the second; 0 in every other tree.
  int Part = 0;
};

struct ForestTree {
  std::uint64_t Weight = 0;
  unsigned SmallestRank = 0;       // the smallest table rank among its symbols
  std::vector<ForestLeaf> Leaves;  // in table order
};

struct HuffmanMerge {
  std::uint64_t FirstWeight;  // the lighter tree (or as light, with the smaller rank)
  std::uint64_t SecondWeight;
  std::uint64_t Sum() const { return FirstWeight + SecondWeight; }
};

struct HuffmanSteps {
  // The symbols that occur, one tree each, in table order.
  std::vector<ForestTree> Start;
  // One per step: the symbols that occur, less one.
  std::vector<HuffmanMerge> Merges;

  std::size_t StepCount() const { return Merges.size(); }
};

HuffmanSteps RecordHuffmanSteps(const SymbolCounts& counts);

struct HuffmanForest {
  // The trees after the step, in the order the construction takes them
  // (lightest first, ties by the smaller rank).
  std::vector<ForestTree> Trees;
  // The tree the step made; none before the first step.
  std::size_t Merged = static_cast<std::size_t>(-1);
};

// The forest after step `step` (0: the single symbols; StepCount(): the
// finished tree). A finished tree of one symbol gives it the code "0", as
// the optimal code does.
HuffmanForest ForestAfter(const HuffmanSteps& steps, std::size_t step);

}  // namespace coding
