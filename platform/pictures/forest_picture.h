// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A forest of code trees as one picture: the trees in rows, in their
// order, each in a cell of its own drawn as a code tree (code_tree_picture.h)
// and framed, a marked tree in the first reading's colour. A tree with many
// symbols gets a wider cell and a row of them a taller one, so that the
// growing tree of a Huffman construction keeps its letters while the single
// symbols beside it shrink.
#pragma once

#include <QColor>
#include <vector>

#include "platform/pictures/code_tree_picture.h"

class QFont;
class QPainter;
class QRect;

namespace platform {

struct ForestPicture {
  std::vector<CodeTreePicture> Trees;
  // The index of the tree to frame in colour; none: -1.
  int Marked = -1;
};

// The cell of each tree in `area`, in the trees' order.
std::vector<QRect> LayOutForest(const ForestPicture& forest, const QRect& area);

void PaintForest(QPainter& painter, const QRect& area, const QFont& font, const QColor& text_color,
                 const QColor& background, const CodeTreeColors& colors,
                 const ForestPicture& forest);

}  // namespace platform
