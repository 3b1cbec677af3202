// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The codes as trees: every symbol's node is reached by walking its code
// from the root and knows that path, the trees hold no node that no code
// passes, the optimal code puts every symbol on a leaf while the table's code
// puts the symbols whose codes begin others on inner nodes, and the readings
// of an ambiguous block spell its bits along the table's tree.
#include "engine/code_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "engine_test_support.h"
#include "evaluation_test_support.h"
#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace coding {
namespace {

using testing::Encoded;

// The symbols and codes a tree was built from, by symbol.
using Codes = std::map<char, std::string>;

// Checks `tree` against `codes` without trusting its paths: each code walked
// bit by bit through the children ends at the node of its symbol, whose path
// and count are right; every node is a prefix of some code; and the nodes
// come in pre-order.
void ExpectTreeOfCodes(const CodeTree& tree, const Codes& codes, std::string_view text) {
  std::set<std::string> prefixes = {""};
  for (const auto& [symbol, code] : codes) {
    std::size_t node = 0;
    for (const char bit : code) {
      ASSERT_LT(node, tree.Nodes.size());
      node = tree.Nodes[node].Children[bit == '1' ? 1 : 0];
      ASSERT_NE(node, kNoNode) << "symbol " << symbol << " code " << code;
    }
    const CodeTreeNode& end = tree.Nodes[node];
    EXPECT_EQ(end.Symbol, symbol) << code;
    EXPECT_EQ(end.Path, code) << symbol;
    EXPECT_EQ(end.Count, static_cast<std::uint64_t>(std::count(text.begin(), text.end(), symbol)))
        << symbol;
    EXPECT_EQ(FindNode(tree, code), node);
    for (std::size_t length = 0; length <= code.size(); ++length) {
      prefixes.insert(code.substr(0, length));
    }
  }
  ASSERT_EQ(tree.Nodes.size(), prefixes.size());
  std::size_t symbol_nodes = 0;
  for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
    const CodeTreeNode& node = tree.Nodes[i];
    if (node.Symbol) ++symbol_nodes;
    // Sorted paths are the pre-order: a node before its children, '0' before '1'.
    if (i > 0) {
      EXPECT_LT(tree.Nodes[i - 1].Path, node.Path);
    }
    for (std::size_t side = 0; side < 2; ++side) {
      if (node.Children[side] == kNoNode) continue;
      EXPECT_EQ(tree.Nodes[node.Children[side]].Path, node.Path + (side == 0 ? '0' : '1'));
    }
  }
  EXPECT_EQ(symbol_nodes, codes.size());
}

struct OptimalCase {
  const char* name;
  friend void PrintTo(const OptimalCase& row, std::ostream* os) { *os << row.name; }
  std::string text;
};

// Counts like Fibonacci numbers give the deepest optimal tree for their size.
std::string FibonacciText() {
  std::string text;
  std::size_t a = 1;
  std::size_t b = 1;
  for (const char symbol : std::string_view("ENISRATDHULCGMOBWF")) {
    text.append(a, symbol);
    a = std::exchange(b, a + b);
  }
  return text;
}

const OptimalCase kOptimalCases[] = {
    {"Nothing", ""},
    {"OneSymbol", "EEEE"},
    {"EsIst", "ES IST"},
    {"Sentence", "DER SCHNELLE BRAUNE FUCHS SPRINGT UEBER DEN FAULEN HUND, ODER: NICHT."},
    {"AllSymbolsOnce", std::string(reference::kSymbolsByRank)},
    {"Fibonacci", FibonacciText()},
};

class OptimalCodeTreeTest : public ::testing::TestWithParam<OptimalCase> {};

// Prefix-free: every symbol is a leaf, every leaf a symbol, and with two
// symbols or more every inner node has both children.
TEST_P(OptimalCodeTreeTest, EverySymbolIsALeafWhosePathSpellsItsOptimalCode) {
  const std::string& text = GetParam().text;
  const Evaluation evaluation = Evaluate(text, Encoded(text));
  Codes codes;
  for (const SymbolRow& row : evaluation.Rows) {
    if (!row.OptimalCode.empty()) codes[row.Entry.Symbol] = row.OptimalCode;
  }
  const CodeTree tree = OptimalCodeTree(evaluation.Rows);
  ExpectTreeOfCodes(tree, codes, text);
  for (const CodeTreeNode& node : tree.Nodes) {
    if (&node == &tree.Nodes.front()) continue;
    EXPECT_EQ(node.IsLeaf(), node.Symbol.has_value()) << node.Path;
    if (codes.size() >= 2 && !node.IsLeaf()) {
      EXPECT_NE(node.Children[1], kNoNode) << node.Path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, OptimalCodeTreeTest, ::testing::ValuesIn(kOptimalCases),
                         testing::RowName());

TEST(TableCodeTreeTest, EverySymbolsPathSpellsItsTableCode) {
  const std::string text = "ES IST";
  const Evaluation evaluation = Evaluate(text, Encoded(text));
  Codes codes;
  for (std::size_t rank = 1; rank <= reference::kSymbolCount; ++rank) {
    codes[reference::kSymbolsByRank[rank - 1]] = reference::CodeOfRank(rank);
  }
  ExpectTreeOfCodes(TableCodeTree(evaluation.Rows), codes, text);
}

// A symbol sits on an inner node exactly when its code begins another code:
// worked out here from the codes alone, not from the tree.
TEST(TableCodeTreeTest, SymbolsWhoseCodesBeginOthersSitOnInnerNodes) {
  const CodeTree tree = TableCodeTree(Evaluate("", "").Rows);
  std::string inner;
  std::string expected_inner;
  for (const std::string_view symbols = reference::kSymbolsByRank; const char symbol : symbols) {
    const std::string_view code = reference::CodeOf(symbol);
    const bool begins_another = std::any_of(symbols.begin(), symbols.end(), [&](char other) {
      return other != symbol && reference::CodeOf(other).starts_with(code);
    });
    if (begins_another) expected_inner += symbol;
    const std::size_t node = FindNode(tree, code);
    ASSERT_NE(node, kNoNode) << symbol;
    if (!tree.Nodes[node].IsLeaf()) inner += symbol;
  }
  EXPECT_EQ(inner, expected_inner);
  EXPECT_EQ(inner, " ENISRATDHULCG");

  // SPACE = 000 lies on the way to N = 0000, and N on the way to A = 00000.
  const CodeTreeNode& space = tree.Nodes[FindNode(tree, "000")];
  EXPECT_EQ(space.Symbol, ' ');
  ASSERT_NE(space.Children[0], kNoNode);
  EXPECT_EQ(tree.Nodes[space.Children[0]].Symbol, 'N');
  // Nothing begins with "1", and "01" leads only to '-' and '#'.
  EXPECT_EQ(tree.Nodes[0].Children[1], kNoNode);
  EXPECT_EQ(FindNode(tree, "011"), kNoNode);
}

// Both readings of the first ambiguous stretch of a block, walked along the
// table's tree, spell the stretch's bits.
TEST(TableCodeTreeTest, BothReadingsOfTheFirstAmbiguitySpellItsBits) {
  const std::string_view texts[] = {
      "ES IST",
      "  ",
      "ABER DIE NACHT IST LANG, UND DER MORGEN KOMMT SPAET.",
      "MUEHSAM NAEHRT SICH DAS EICHHOERNCHEN",
  };
  for (const std::string_view text : texts) {
    SCOPED_TRACE(text);
    const Evaluation evaluation = Evaluate(text, Encoded(text));
    ASSERT_TRUE(evaluation.Ambiguity.has_value());
    const CodeTree tree = TableCodeTree(evaluation.Rows);
    for (const std::string& reading :
         {evaluation.Ambiguity->TrueReading, evaluation.Ambiguity->OtherReading}) {
      std::string spelled;
      for (const std::size_t node : ReadingNodes(tree, reading)) {
        ASSERT_NE(node, kNoNode) << reading;
        spelled += tree.Nodes[node].Path;
      }
      EXPECT_EQ(spelled, evaluation.Ambiguity->Bits) << reading;
    }
  }
  EXPECT_EQ(
      ReadingNodes(TableCodeTree(Evaluate("", "").Rows), "E?"),
      (std::vector<std::size_t>{FindNode(TableCodeTree(Evaluate("", "").Rows), "001"), kNoNode}));
}

TEST(BuildCodeTreeTest, RefusesCodesThatNoTreeCanHold) {
  const struct {
    const char* name;
    std::vector<TreeSymbol> symbols;
  } cases[] = {
      {"same code twice", {{'A', "01", 1}, {'B', "01", 1}}},
      {"not a bit", {{'A', "0x1", 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(BuildCodeTree(c.symbols), std::invalid_argument) << c.name;
  }
  // Without a code a symbol is simply not in the tree.
  const std::vector<TreeSymbol> some = {{'A', "", 3}, {'B', "1", 2}};
  const CodeTree tree = BuildCodeTree(some);
  ASSERT_EQ(tree.Nodes.size(), 2U);
  EXPECT_EQ(tree.Nodes[1].Symbol, 'B');
  EXPECT_EQ(ReadingNodes(tree, "A"), std::vector<std::size_t>{kNoNode});
}

}  // namespace
}  // namespace coding
