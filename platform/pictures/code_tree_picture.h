// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A code tree as a picture: the root at the left and each bit one column
// further right, every edge marked with its bit, 0 on the upper and 1 on the
// lower edge, so that the path from the root to a symbol spells its code. A
// symbol stands in a filled box with its label; a leaf's count follows its
// box, while a symbol on an inner node (its code begins longer codes) takes a
// second colour and carries its count inside the box. Two readings of one bit
// string can be marked along the paths of their codes.
//
// The tree is laid out for the rectangle it gets, with the largest letters
// (up to half again the font's size, down to 8 pixels) at which no box, count
// or bit covers another; where even the smallest letters do not fit, the
// whole picture is scaled down. Painted with QPainter into any rectangle, so
// that the control and a copy as an image draw the same. The program gives
// every text.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <string>
#include <vector>

class QFont;
class QPainter;
class QRect;

namespace platform {

struct TTreeNode {
  std::string Path;       // '0'/'1' from the root, "" for the root itself
  std::string Label;      // the symbol's label; empty for a node without a symbol
  std::string CountText;  // the symbol's count as shown; empty: none
};

// What a legend line shows before its text: a colour of the picture.
enum class TreeSwatch { kNone, kInnerSymbol, kFirstReading, kSecondReading };

struct TTreeLegendLine {
  TreeSwatch Swatch = TreeSwatch::kNone;
  std::string Text;
};

struct CodeTreePicture {
  std::string Title;  // above the tree, in bold
  // Any order; a node whose path's beginnings are missing gets them as
  // nodes without symbols.
  std::vector<TTreeNode> Nodes;
  // Two readings of one bit string, each as the paths of its codes in order;
  // the first is drawn wide under the second. Empty: not marked.
  std::vector<std::string> FirstReading;
  std::vector<std::string> SecondReading;
  std::vector<TTreeLegendLine> Legend;  // below the tree
};

struct CodeTreeColors {
  QColor Symbol{0, 0, 128};
  QColor InnerSymbol{128, 0, 0};
  QColor FirstReading{0, 200, 0};
  QColor SecondReading{255, 0, 0};
};

// Where the parts of a tree land in the rectangle, for every node of
// CodeTreePicture::Nodes in its order; an empty rectangle where a node has
// no such part.
struct CodeTreeLayout {
  int FontPixels = 0;          // of the labels and counts
  int TitlePixels = 0;         // of the title, the same whatever the labels' size
  double Scale = 1.0;          // below 1 when the picture had to be scaled down
  std::vector<QRectF> Nodes;   // a symbol's box, or the dot of a node without a symbol
  std::vector<QRectF> Counts;  // a leaf's count after its box
  std::vector<QRectF> Bits;    // the bit on the edge from the node's parent; none for the root
};

CodeTreeLayout LayOutCodeTree(const CodeTreePicture& picture, const QRect& area, const QFont& font);

// The smallest area in which the tree's letters stay `pixels` high (10,
// readable on a screen) without scaling the picture down; with a `width`
// beyond that area's, the height the picture needs at that width, where its
// texts wrap less.
QSize MinimumCodeTreeSize(const CodeTreePicture& picture, const QFont& font, int width = 0,
                          int pixels = 10);

// Paints `picture` into `area` with `font` for the texts, in `text_color`
// on `background`.
void PaintCodeTree(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background, const CodeTreeColors& colors,
                   const CodeTreePicture& picture);

}  // namespace platform
