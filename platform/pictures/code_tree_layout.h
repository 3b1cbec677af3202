// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the parts of a code tree's picture go (code_tree_picture.h): the tree
// as nodes in pre-order, and their boxes, counts and bits placed for one
// letter size, tried from the largest down until nothing covers anything
// else; the smallest letters scaled down where even they need more room.
// The machinery behind code_tree_picture.cpp, which paints what this places.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class QPainter;

#include "platform/pictures/code_tree_picture.h"

namespace platform::tree_layout {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);
inline constexpr int kSmallestFont = 8;
inline constexpr int kReadableFont = 10;
inline constexpr double kGap = 3;  // between a box and its count, and between blocks

struct Node {
  std::string path;
  std::size_t source = kNone;  // in CodeTreePicture::Nodes; kNone for a node only implied
  std::size_t parent = kNone;
  std::array<std::size_t, 2> children{kNone, kNone};
  int depth = 0;
  bool symbol = false;
  QString box_text;    // the label; for an inner node with its count
  QString count_text;  // after a leaf's box

  bool Leaf() const { return children[0] == kNone && children[1] == kNone; }
};

// The picture's nodes and the beginnings of their paths, in pre-order
// (sorted paths), each with its parent and children.
struct Shape {
  std::vector<Node> nodes;
  int depth = 0;
  int leaves = 0;
  std::vector<std::size_t> node_of_source;  // by CodeTreePicture::Nodes
};

struct Fonts {
  QFont text;   // counts and legend
  QFont label;  // in the boxes
  QFont bit;    // on the edges
  QFont title;  // the font's own size whatever the letters, so that two trees' titles agree
};

// Everything placed for one letter size, by node of Shape::nodes.
struct Placement {
  bool fits = false;  // nothing covers anything else or leaves the area
  int pixels = 0;
  Fonts fonts;
  QSizeF natural;  // the smallest size the tree takes at this letter size
  double box_height = 0;
  QRectF title;
  std::vector<QRectF> legend;  // the lines' texts; each line's swatch stands left of it
  double swatch = 0;           // the swatches' width
  std::vector<QPointF> centres;
  std::vector<QRectF> boxes;   // a symbol's box, or the dot of a node without one
  std::vector<QRectF> counts;  // a leaf's count; empty otherwise
  std::vector<QRectF> bits;    // the bit beside the edge from the parent; empty for the root
};

// The placement for an area, and where even the smallest letters needed
// more room, the scale and offset that bring their natural placement (at
// the origin) there.
struct Arrangement {
  Shape shape;
  Placement placement;
  bool scaled = false;
  double scale = 1.0;
  QPointF offset;
};

// An empty arrangement (no nodes, nothing placed) where even the smallest
// letters give no place for every node: it draws no tree.
Arrangement Arrange(const CodeTreePicture& picture, const QRectF& area, const QFont& font);

// Paints an arrangement made for `picture` (code_tree_picture.cpp); one
// without a place for every node of its shape paints its title and legend
// but no tree.
void PaintArrangement(QPainter& painter, const Arrangement& arrangement, const QColor& text_color,
                      const CodeTreeColors& colors, const CodeTreePicture& picture);

// The smallest placement at `pixels`, as wide as `width` or as the tree needs.
Placement Natural(const CodeTreePicture& picture, const QFont& font, int pixels, double width);

}  // namespace platform::tree_layout
