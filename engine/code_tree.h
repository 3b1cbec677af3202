// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A code as a binary tree: the trie of the codes of some symbols, in which
// the path from the root to a node spells that node's bits ('0' leads to the
// first child, '1' to the second). The evaluation window draws the text's
// optimal code and the table's code this way. A prefix-free code puts every
// symbol on a leaf; the table's code is not prefix-free, so some of its
// symbols sit on inner nodes, on the way to longer codes (SPACE = 000 lies on
// the path of N = 0000), which is why its groups need their spaces.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_table.h"
#include "engine/symbol_rows.h"

namespace coding {

// A symbol as a tree is built from: its code and how often it occurs.
struct TreeSymbol {
  char Symbol;
  std::string_view Code;  // '0'/'1', most significant bit first; empty: left out
  std::uint64_t Count = 0;
};

inline constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);

struct CodeTreeNode {
  std::string Path;                                       // the bits from the root; empty there
  std::array<std::size_t, 2> Children{kNoNode, kNoNode};  // after a '0' and after a '1'
  std::optional<char> Symbol;                             // the symbol whose code ends here
  std::uint64_t Count = 0;                                // that symbol's count

  bool IsLeaf() const { return Children[0] == kNoNode && Children[1] == kNoNode; }
};

struct CodeTree {
  // In pre-order: the root first, every node before its children, and the
  // whole '0' side of a node before its '1' side, so that the leaves come
  // in the order a drawing lists them from top to bottom. The root is there
  // even when no symbol is.
  std::vector<CodeTreeNode> Nodes;
};

// The tree of the codes of `symbols`, which must be distinct and made of
// '0' and '1' only (std::invalid_argument otherwise); a symbol without a
// code is left out. Takes time in proportion to the codes' total length
// times the logarithm of their number.
CodeTree BuildCodeTree(std::span<const TreeSymbol> symbols);

// The node whose path is `path`, or kNoNode.
std::size_t FindNode(const CodeTree& tree, std::string_view path);

// The node of each symbol of `symbols` in turn, kNoNode for one the tree does
// not hold: the codes along which the tree spells a reading of a bit string.
std::vector<std::size_t> ReadingNodes(const CodeTree& tree, std::string_view symbols);

// The tree of the table's codes, all 32 symbols with their counts in `rows`.
CodeTree TableCodeTree(const std::array<SymbolRow, kSymbolCount>& rows);
// The tree of the text's optimal codes in `rows`: the symbols that occur.
CodeTree OptimalCodeTree(const std::array<SymbolRow, kSymbolCount>& rows);

}  // namespace coding
