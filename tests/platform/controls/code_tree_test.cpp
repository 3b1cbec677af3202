// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The code tree control: it shows exactly what the picture paints into its
// area, keeps its letters readable at its smallest size and asks for less
// height where it is wider, takes the focus for a screen reader and the
// keyboard, and names and describes the tree.
#include "platform/controls/code_tree.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <string>

#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

// A code of eight symbols with one on an inner node, as the table has them.
CodeTreePicture EightSymbols() {
  CodeTreePicture picture;
  picture.Title = "Code";
  picture.Nodes = {{"", "", ""}, {"0", "", ""}, {"1", "", ""}, {"00", "", ""}};
  const char* const codes[] = {"000", "001", "0000", "010", "011", "10", "110", "111"};
  const char* const labels[] = {"SPACE", "E", "N", "I", "S", "R", "A", "T"};
  for (int i = 0; i < 8; ++i) picture.Nodes.push_back({codes[i], labels[i], std::to_string(9 - i)});
  picture.Nodes.push_back({"01", "", ""});
  picture.Nodes.push_back({"11", "", ""});
  picture.Legend = {{TreeSwatch::kInnerSymbol, "Zeichen auf einem inneren Knoten"}};
  return picture;
}

class CodeTreeTest : public ::testing::Test {
 protected:
  CodeTreeTest() {
    tree_.SetFont(TFont{"MS Sans Serif", 14});
    tree_.SetTree(EightSymbols());
    tree_.resize(320, 260);
  }
  TCodeTree tree_{nullptr};
};

TEST_F(CodeTreeTest, ShowsWhatThePicturePaintsIntoItsArea) {
  const QImage shown = tree_.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage painted(tree_.size(), QImage::Format_RGB32);
  QPainter painter(&painted);
  PaintCodeTree(painter, tree_.rect(), tree_.font(), tree_.palette().color(QPalette::Text),
                tree_.palette().color(QPalette::Base), CodeTreeColors{}, EightSymbols());
  painter.end();
  EXPECT_EQ(shown, painted);

  // Paint, for a copy, draws the same into any rectangle.
  QImage copy(tree_.size(), QImage::Format_RGB32);
  QPainter copy_painter(&copy);
  tree_.Paint(copy_painter, tree_.rect());
  copy_painter.end();
  EXPECT_EQ(copy, painted);
}

TEST_F(CodeTreeTest, SmallestSizeKeepsTheLettersReadableAndWidthSavesHeight) {
  const QSize smallest = tree_.minimumSizeHint();
  EXPECT_EQ(smallest, MinimumCodeTreeSize(EightSymbols(), tree_.font()));
  tree_.resize(smallest);
  const CodeTreeLayout layout = LayOutCodeTree(EightSymbols(), tree_.rect(), tree_.font());
  EXPECT_GE(layout.FontPixels, 10);
  EXPECT_EQ(layout.Scale, 1.0);
  ASSERT_TRUE(tree_.hasHeightForWidth());
  EXPECT_EQ(tree_.heightForWidth(smallest.width()), smallest.height());
  // The legend wraps in fewer lines.
  EXPECT_LT(tree_.heightForWidth(smallest.width() * 4), smallest.height());

  // A tree of more symbols asks for more room.
  CodeTreePicture more = EightSymbols();
  for (const char* code : {"1100", "1101", "1110", "1111"}) more.Nodes.push_back({code, "X", "1"});
  tree_.SetTree(more);
  EXPECT_GT(tree_.minimumSizeHint().height(), smallest.height());
}

TEST_F(CodeTreeTest, TakesTheFocusAndIsNamedAndDescribedForAScreenReader) {
  EXPECT_EQ(tree_.focusPolicy(), Qt::StrongFocus);
  tree_.SetAccessibleName("Baum des Codes der Tabelle");
  tree_.SetAccessibleDescription("SPACE 000 (9); E 001 (8); Größe"_win1252);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&tree_);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Baum des Codes der Tabelle"));
  EXPECT_EQ(accessible->text(QAccessible::Description),
            QStringLiteral(u"SPACE 000 (9); E 001 (8); Größe"));
}

}  // namespace
}  // namespace platform
