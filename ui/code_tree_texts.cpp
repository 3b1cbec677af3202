// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/code_tree_texts.h"

#include <vector>

#include "ui/german_number.h"
#include "ui/symbol_labels.h"

namespace ui {
namespace {

using platform::TreeSwatch;

// The picture's nodes, with the counts when there is a text.
std::vector<platform::TTreeNode> Nodes(const coding::CodeTree& tree, bool counts) {
  std::vector<platform::TTreeNode> nodes;
  nodes.reserve(tree.Nodes.size());
  for (const coding::CodeTreeNode& node : tree.Nodes) {
    platform::TTreeNode shown{node.Path, {}, {}};
    // An inner node without a symbol keeps both texts empty. The nodes stay in the tree's order.
    if (node.Symbol) {
      shown.Label = SymbolLabel(*node.Symbol);
      if (counts) shown.CountText = GermanInteger(node.Count);
    }
    nodes.push_back(std::move(shown));
  }
  return nodes;
}

// "E 001 (265)": a symbol with its code, and its count when there is a text.
std::string Described(char symbol, std::string_view code, std::uint64_t count, bool counts) {
  std::string text = SymbolLabel(symbol) + ' ' + std::string(code);
  if (counts) text += " (" + GermanInteger(count) + ")";
  return text;
}

// Turns the node indexes that ReadingNodes gives for `reading` into the paths by which the picture
// marks a reading. An entry of kNoNode has no node to look up and is left out.
std::vector<std::string> Paths(const coding::CodeTree& tree, std::string_view reading) {
  std::vector<std::string> paths;
  for (const std::size_t node : coding::ReadingNodes(tree, reading)) {
    if (node != coding::kNoNode) paths.push_back(tree.Nodes[node].Path);
  }
  return paths;
}

}  // namespace

// Builds the picture and its spoken Description side by side from the same rows. Missing Figures
// mean that there is no text: the tree is then shown without counts and nothing is said about how
// the block form reads.
CodeTreeTexts TableTreeTexts(const coding::Evaluation& evaluation) {
  const bool counts = evaluation.Figures.has_value();
  const coding::CodeTree tree = coding::TableCodeTree(evaluation.Rows);
  CodeTreeTexts texts;
  platform::CodeTreePicture& picture = texts.Picture;
  picture.Title = "Code der Tabelle";
  picture.Nodes = Nodes(tree, counts);
  picture.Legend.push_back(
      {TreeSwatch::kInnerSymbol,
       "Zeichen auf einem inneren Knoten: Sein Code ist der Anfang längerer Codes, darum braucht der Codesatz die Leerzeichen zwischen den Gruppen."_win1252});

  // `symbols` lists every row, while `inner` takes only those whose node has further nodes below
  // it. The separator goes in before an entry, and only when the list already holds one, so
  // neither list starts or ends with it.
  std::string symbols;
  std::string inner;
  for (const coding::SymbolRow& row : evaluation.Rows) {
    const std::size_t node = coding::FindNode(tree, row.Entry.Code);
    if (!symbols.empty()) symbols += "; ";
    symbols += Described(row.Entry.Symbol, row.Entry.Code, row.Count, counts);
    if (node != coding::kNoNode && !tree.Nodes[node].IsLeaf()) {
      inner += (inner.empty() ? "" : ", ") + SymbolLabel(row.Entry.Symbol);
    }
  }
  texts.Description = std::string(kTableTreeName) + ", jedes Zeichen mit seinem Code" +
                      (counts ? " und seiner Anzahl: " : ": ") + symbols +
                      ". Auf inneren Knoten, ihr Code ist der Anfang längerer Codes: "_win1252 +
                      inner + ".";

  // Has to come before the test of Ambiguity: below, an empty Ambiguity is told as "eindeutig
  // lesbar", which would be a statement about a text that does not exist.
  if (!counts) return texts;
  if (!evaluation.Ambiguity) {
    picture.Legend.push_back(
        {TreeSwatch::kNone, "Der Blocksatz dieses Textes ist eindeutig lesbar."});
    texts.Description += " Der Blocksatz dieses Textes ist eindeutig lesbar.";
    return texts;
  }
  const coding::BlockAmbiguity& a = *evaluation.Ambiguity;
  picture.FirstReading = Paths(tree, a.TrueReading);
  picture.SecondReading = Paths(tree, a.OtherReading);
  // Both sentences are put together once and used for the legend and for the Description, so that
  // the picture and the screen reader say the same.
  const std::string meant = "Blocksatz ab Bit " + GermanInteger(a.BitPosition) + ": " + a.Bits +
                            " gemeint als " + SymbolLabels(a.TrueReading);
  const std::string other = "auch lesbar als " + SymbolLabels(a.OtherReading);
  picture.Legend.push_back({TreeSwatch::kFirstReading, meant});
  picture.Legend.push_back({TreeSwatch::kSecondReading, other});
  texts.Description += " Markiert: " + meant + ", " + other + ".";
  return texts;
}

CodeTreeTexts OptimalTreeTexts(const coding::Evaluation& evaluation) {
  CodeTreeTexts texts;
  platform::CodeTreePicture& picture = texts.Picture;
  picture.Title = "Optimaler Code für diesen Text (Huffman)"_win1252;
  if (!evaluation.Figures) {
    // A single node with an empty path is the root, so the picture is not blank.
    picture.Nodes = {{"", {}, {}}};
    picture.Legend.push_back(
        {TreeSwatch::kNone,
         "Noch nichts auszuwerten: Der Baum entsteht aus den Anzahlen des Textes."});
    texts.Description = std::string(kOptimalTreeName) + ": noch nichts auszuwerten.";
    return texts;
  }
  // Figures are present from here on, so the counts are always shown.
  const coding::CodeTree tree = coding::OptimalCodeTree(evaluation.Rows);
  picture.Nodes = Nodes(tree, true);
  picture.Legend.push_back(
      {TreeSwatch::kNone,
       "Jedes Zeichen ist ein Blatt: Kein Code ist der Anfang eines anderen, so ist der Code auch ohne Leerzeichen lesbar."});
  std::string symbols;
  // Goes through the tree's nodes and not through the rows, because here a symbol's code is the
  // path of its node. Inner nodes carry no symbol and are passed over.
  for (const coding::CodeTreeNode& node : tree.Nodes) {
    if (!node.Symbol) continue;
    if (!symbols.empty()) symbols += "; ";
    symbols += Described(*node.Symbol, node.Path, node.Count, true);
  }
  texts.Description =
      std::string(kOptimalTreeName) +
      " für diesen Text, von oben nach unten, jedes Zeichen ein Blatt mit seinem Code und seiner Anzahl: "_win1252 +
      symbols + ".";
  return texts;
}

}  // namespace ui
