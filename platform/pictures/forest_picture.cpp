// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/forest_picture.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How much room a tree asks for: its symbols, and some for title and frame.
int Room(const CodeTreePicture& tree) {
  int symbols = 0;
  for (const TTreeNode& node : tree.Nodes) {
    if (!node.Label.empty()) ++symbols;
  }
  // The 2 added keeps the room above zero even for a tree without symbols, so the divisions by
  // sums of rooms in LayOutForest never divide by zero.
  return symbols + 2;
}

}  // namespace

// Splits the height among the rows by each row's largest tree, then each row's width among its own
// trees.
std::vector<QRect> LayOutForest(const ForestPicture& forest, const QRect& area) {
  const auto n = static_cast<int>(forest.Trees.size());
  std::vector<QRect> cells;
  if (n == 0) return cells;
  // About as many rows as a square grid of the trees would have, fewer
  // where the trees have grown.
  const int rows = std::max(1, std::min(n, static_cast<int>(std::lround(std::sqrt(n * 0.6)))));
  // Rounded up, so that the rows hold every tree: 7 trees give 2 rows of up to 4, filled with 4
  // and 3.
  const int per_row = (n + rows - 1) / rows;
  std::vector<int> row_room;
  for (int first = 0; first < n; first += per_row) {
    int largest = 0;
    for (int i = first; i < std::min(n, first + per_row); ++i) {
      largest = std::max(largest, Room(forest.Trees[static_cast<std::size_t>(i)]));
    }
    row_room.push_back(largest);
  }
  int all_rows = 0;
  for (const int room : row_room) all_rows += room;
  int top = area.top();
  for (std::size_t r = 0; r < row_room.size(); ++r) {
    // The last row takes what integer division left over: rooms 5 and 3 in a height of 100 give 62
    // and 38. QRect's bottom() is top + height - 1, hence the + 1.
    const int height =
        r + 1 == row_room.size() ? area.bottom() + 1 - top : area.height() * row_room[r] / all_rows;
    const int first = static_cast<int>(r) * per_row;
    const int last = std::min(n, first + per_row);
    int row_total = 0;
    for (int i = first; i < last; ++i) row_total += Room(forest.Trees[static_cast<std::size_t>(i)]);
    int left = area.left();
    for (int i = first; i < last; ++i) {
      // Likewise the last cell of a row reaches the right edge, also in a row with fewer trees.
      const int width =
          i + 1 == last
              ? area.right() + 1 - left
              : area.width() * Room(forest.Trees[static_cast<std::size_t>(i)]) / row_total;
      cells.emplace_back(left, top, width, height);
      left += width;
    }
    top += height;
  }
  return cells;
}

void PaintForest(QPainter& painter, const QRect& area, const QFont& font, const QColor& text_color,
                 const QColor& background, const CodeTreeColors& colors,
                 const ForestPicture& forest) {
  painter.fillRect(area, background);
  const std::vector<QRect> cells = LayOutForest(forest, area);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The inset keeps neighbouring frames apart.
    const QRect cell = cells[i].adjusted(2, 2, -2, -2);
    const bool marked = static_cast<int>(i) == forest.Marked;
    PaintCodeTree(painter, cell.adjusted(3, 3, -3, -3), font, text_color, background, colors,
                  forest.Trees[i]);
    // Without a brush, as the frame is drawn after the tree and a filled rectangle would cover it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(marked ? colors.FirstReading : QColor(160, 160, 160), marked ? 3.0 : 1.0));
    painter.drawRect(cell);
  }
}

}  // namespace platform
