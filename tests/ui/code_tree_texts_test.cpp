// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The two code trees as the window draws and describes them, without a
// window: the optimal tree spells the codes of the table's last column with
// every symbol on a leaf, the table's tree marks the first ambiguous reading
// that "Lesbarkeit" names along the bits it shows, and a screen reader hears
// every symbol with its code and the symbols on inner nodes by name.
#include "ui/code_tree_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/evaluation_texts.h"
#include "ui/sample_text.h"

namespace ui {
namespace {

std::string Cleaned(std::string_view input) {
  return coding::CleanText(input, [](const coding::CleanStep&) {});
}

std::string SampleCleaned() {
  std::string input;
  for (const std::string& line : SampleText()) {
    if (!input.empty()) input += "\r\n";
    input += line;
  }
  return Cleaned(input);
}

coding::Evaluation Evaluated(std::string_view cleaned) {
  std::string code_string;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                     [](const coding::EncodeStep&) {});
  return coding::Evaluate(cleaned, code_string);
}

// The picture's node of the symbol labelled `label`, or null.
const platform::TTreeNode* NodeOf(const platform::CodeTreePicture& picture,
                                  std::string_view label) {
  for (const platform::TTreeNode& node : picture.Nodes) {
    if (node.Label == label) return &node;
  }
  return nullptr;
}

bool IsLeaf(const platform::CodeTreePicture& picture, const std::string& path) {
  for (const platform::TTreeNode& node : picture.Nodes) {
    if (node.Path.size() > path.size() && node.Path.starts_with(path)) return false;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& paths) {
  std::string bits;
  for (const std::string& path : paths) bits += path;
  return bits;
}

// The table's columns as the window shows them.
constexpr std::size_t kLabel = 0;
constexpr std::size_t kCount = 1;
constexpr std::size_t kTableCode = 5;
constexpr std::size_t kOptimalCode = 6;

TEST(CodeTreeTextsTest, EverySymbolOfTheOptimalTreeIsALeafSpellingTheTablesOptimalCode) {
  const std::string texts[] = {
      "ES IST", SampleCleaned(), "EEEE",
      "        EEEEEEEENNNNIIIISSSSRRRRAATTDDHHUULLCCGGMOBWFKZPVJYX.,Q:-#"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    const EvaluationTexts shown = FormatEvaluation(Evaluated(text));
    const platform::CodeTreePicture& tree = shown.OptimalTree.Picture;
    std::size_t symbols = 0;
    for (const auto& row : shown.Table) {
      const platform::TTreeNode* node = NodeOf(tree, row[kLabel]);
      if (row[kOptimalCode].empty()) {
        EXPECT_EQ(node, nullptr) << row[kLabel];
        continue;
      }
      ++symbols;
      ASSERT_NE(node, nullptr) << row[kLabel];
      EXPECT_EQ(node->Path, row[kOptimalCode]) << row[kLabel];
      EXPECT_EQ(node->CountText, row[kCount]) << row[kLabel];
      EXPECT_TRUE(IsLeaf(tree, node->Path)) << row[kLabel];
      EXPECT_NE(shown.OptimalTree.Description.find(row[kLabel] + ' ' + row[kOptimalCode] + " (" +
                                                   row[kCount] + ")"),
                std::string::npos)
          << row[kLabel];
    }
    EXPECT_EQ(std::count_if(tree.Nodes.begin(), tree.Nodes.end(),
                            [](const platform::TTreeNode& n) { return !n.Label.empty(); }),
              static_cast<std::ptrdiff_t>(symbols));
  }
}

// Marked along the table's tree: both readings of the stretch that
// "Lesbarkeit" names, each spelling its "Bitfolge".
TEST(CodeTreeTextsTest, TheTablesTreeMarksBothReadingsOfTheFirstAmbiguity) {
  const struct {
    const char* name;
    std::string text;
    std::string_view meant;
    std::string_view other;
  } cases[] = {
      {"ES IST", "ES IST", "Blocksatz ab Bit 1: 0010010000 gemeint als E S SPACE",
       "auch lesbar als S -"},
      {"sample text", SampleCleaned(), "Blocksatz ab Bit 1: 000010001 gemeint als B E",
       "auch lesbar als SPACE #"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EvaluationTexts shown = FormatEvaluation(Evaluated(c.text));
    const platform::CodeTreePicture& tree = shown.TableTree.Picture;
    const std::string& bits = shown.Readability[3];  // "Bitfolge"
    ASSERT_FALSE(bits.empty());
    EXPECT_EQ(Joined(tree.FirstReading), bits);
    EXPECT_EQ(Joined(tree.SecondReading), bits);
    ASSERT_EQ(tree.Legend.size(), 3U);
    EXPECT_EQ(tree.Legend[1].Swatch, platform::TreeSwatch::kFirstReading);
    EXPECT_EQ(tree.Legend[1].Text, c.meant);
    EXPECT_EQ(tree.Legend[2].Swatch, platform::TreeSwatch::kSecondReading);
    EXPECT_EQ(tree.Legend[2].Text, c.other);
    EXPECT_NE(shown.TableTree.Description.find(std::string(c.meant) + ", " + std::string(c.other)),
              std::string::npos);
  }
  // '#' and '-' read one way only: nothing to mark.
  const CodeTreeTexts unambiguous = TableTreeTexts(Evaluated("#-"));
  EXPECT_TRUE(unambiguous.Picture.FirstReading.empty());
  EXPECT_TRUE(unambiguous.Picture.SecondReading.empty());
  EXPECT_EQ(unambiguous.Picture.Legend.back().Text,
            "Der Blocksatz dieses Textes ist eindeutig lesbar.");
}

// Every table code on its node, the counts only when there is a text, and
// the symbols whose codes begin others named for a screen reader.
TEST(CodeTreeTextsTest, TheTablesTreeHoldsEveryCodeAndNamesTheSymbolsOnInnerNodes) {
  for (const bool with_text : {true, false}) {
    SCOPED_TRACE(with_text);
    const coding::Evaluation evaluation =
        with_text ? Evaluated("ES IST") : coding::Evaluate("ES IST", "");
    const EvaluationTexts shown = FormatEvaluation(evaluation);
    const platform::CodeTreePicture& tree = shown.TableTree.Picture;
    std::string inner;
    for (const auto& row : shown.Table) {
      const platform::TTreeNode* node = NodeOf(tree, row[kLabel]);
      ASSERT_NE(node, nullptr) << row[kLabel];
      EXPECT_EQ(node->Path, row[kTableCode]);
      EXPECT_EQ(node->CountText, row[kCount]);  // empty without a text
      if (!IsLeaf(tree, node->Path)) inner += (inner.empty() ? "" : ", ") + row[kLabel];
      EXPECT_NE(shown.TableTree.Description.find(row[kLabel] + ' ' + row[kTableCode]),
                std::string::npos);
    }
    EXPECT_EQ(inner, "SPACE, E, N, I, S, R, A, T, D, H, U, L, C, G");
    EXPECT_NE(
        shown.TableTree.Description.find(
            "Auf inneren Knoten, ihr Code ist der Anfang längerer Codes: "_win1252 + inner + "."),
        std::string::npos);
    EXPECT_EQ(tree.Legend.front().Swatch, platform::TreeSwatch::kInnerSymbol);
    EXPECT_EQ(tree.FirstReading.empty(), !with_text);
  }
  const CodeTreeTexts nothing = OptimalTreeTexts(coding::Evaluate("ES IST", ""));
  EXPECT_EQ(nothing.Picture.Nodes.size(), 1U);
  EXPECT_EQ(nothing.Description, "Baum des optimalen Codes: noch nichts auszuwerten.");
}

}  // namespace
}  // namespace ui
