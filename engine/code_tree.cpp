// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_tree.h"

#include <algorithm>
#include <stdexcept>

namespace coding {
namespace {

// Builds a code's trie and looks nodes up in it. TreeOfRows turns the symbol rows into code views
// for BuildCodeTree, taking either the table's codes or the optimal ones. Nodes refer to one
// another by index into one vector, with kNoNode for a missing child, and FindNode and
// ReadingNodes return the same kind of index. The views borrow from the rows, but the finished
// tree keeps its own path strings.
CodeTree TreeOfRows(const std::array<SymbolRow, kSymbolCount>& rows, bool optimal) {
  std::array<TreeSymbol, kSymbolCount> symbols;
  for (std::size_t r = 0; r < kSymbolCount; ++r) {
    const SymbolRow& row = rows[r];
    symbols[r] = {row.Entry.Symbol, optimal ? std::string_view(row.OptimalCode) : row.Entry.Code,
                  row.Count};
  }
  return BuildCodeTree(symbols);
}

}  // namespace

CodeTree BuildCodeTree(std::span<const TreeSymbol> symbols) {
  // Inserted in the codes' lexicographic order, where a code comes before
  // the longer codes it begins, each node is made by the first code that
  // passes it: the nodes arise in pre-order.
  std::vector<const TreeSymbol*> sorted;
  for (const TreeSymbol& symbol : symbols) {
    if (symbol.Code.empty()) continue;
    if (symbol.Code.find_first_not_of("01") != std::string_view::npos) {
      throw std::invalid_argument("code tree: a code of other characters than 0 and 1");
    }
    sorted.push_back(&symbol);
  }
  // Codes 000, 0000 and 001 create the paths empty, 0, 00, 000, 0000, 001 in that order; unsorted
  // input would break the pre-order that the tree promises.
  std::sort(sorted.begin(), sorted.end(),
            [](const TreeSymbol* a, const TreeSymbol* b) { return a->Code < b->Code; });

  CodeTree tree;
  tree.Nodes.emplace_back();
  for (const TreeSymbol* symbol : sorted) {
    std::size_t node = 0;
    for (const char bit : symbol->Code) {
      const std::size_t side = bit == '1' ? 1 : 0;
      if (tree.Nodes[node].Children[side] == kNoNode) {
        CodeTreeNode child;
        child.Path = tree.Nodes[node].Path + bit;
        // The child's index is the size before the push. Nodes are reached by index throughout
        // this loop because push_back may move them all and leave a reference dangling.
        tree.Nodes[node].Children[side] = tree.Nodes.size();
        tree.Nodes.push_back(std::move(child));
      }
      node = tree.Nodes[node].Children[side];
    }
    CodeTreeNode& end = tree.Nodes[node];
    // Only a second symbol on the same node is refused; a code that ends on the way to a longer
    // one is accepted.
    if (end.Symbol) throw std::invalid_argument("code tree: two symbols with the same code");
    end.Symbol = symbol->Symbol;
    end.Count = symbol->Count;
  }
  return tree;
}

std::size_t FindNode(const CodeTree& tree, std::string_view path) {
  std::size_t node = tree.Nodes.empty() ? kNoNode : 0;
  for (const char bit : path) {
    // The check comes before each step, so a path that has left the tree never indexes with
    // kNoNode. An empty path yields the root.
    if (node == kNoNode || (bit != '0' && bit != '1')) return kNoNode;
    node = tree.Nodes[node].Children[bit == '1' ? 1 : 0];
  }
  return node;
}

std::vector<std::size_t> ReadingNodes(const CodeTree& tree, std::string_view symbols) {
  std::vector<std::size_t> nodes;
  nodes.reserve(symbols.size());
  for (const char symbol : symbols) {
    // A node without a symbol holds an empty optional, which equals no character, so inner nodes
    // are passed over.
    const auto it = std::find_if(tree.Nodes.begin(), tree.Nodes.end(),
                                 [symbol](const CodeTreeNode& n) { return n.Symbol == symbol; });
    nodes.push_back(it == tree.Nodes.end() ? kNoNode
                                           : static_cast<std::size_t>(it - tree.Nodes.begin()));
  }
  return nodes;
}

CodeTree TableCodeTree(const std::array<SymbolRow, kSymbolCount>& rows) {
  return TreeOfRows(rows, false);
}

CodeTree OptimalCodeTree(const std::array<SymbolRow, kSymbolCount>& rows) {
  return TreeOfRows(rows, true);
}

}  // namespace coding
