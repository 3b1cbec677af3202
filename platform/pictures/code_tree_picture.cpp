// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/code_tree_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/pictures/code_tree_layout.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

using tree_layout::Arrangement;
using tree_layout::kGap;
using tree_layout::kNone;
using tree_layout::Node;
using tree_layout::Placement;
using tree_layout::Shape;

// Edge colour and widths are fixed here, not taken from CodeTreeColors. They are in the
// arrangement's own units, so a scaled arrangement thins the lines along with its boxes.
const QColor kEdgeColor(96, 96, 96);
constexpr double kEdgeWidth = 1.2;
constexpr double kCorner = 3;  // of a symbol's box

// The two readings: the first drawn wide in its colour under the second's
// narrow line, along the edges and around the codes' boxes.
QPen ReadingPen(bool first, const CodeTreeColors& colors, double box_height) {
  // At a box height of 20 the first reading is 11 wide and the second 4, so 3.5 of the first still
  // shows on either side where both take the same edge.
  return QPen(first ? colors.FirstReading : colors.SecondReading,
              first ? box_height * 0.55 : box_height * 0.2, Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
}
QPen RingPen(bool first, const CodeTreeColors& colors) {
  return QPen(first ? colors.FirstReading : colors.SecondReading, first ? 3.0 : 1.5);
}
// Half the first ring's pen width, so its stroke starts at the box's edge and runs 3 outwards. The
// second ring is centred on the edge itself and reaches only 0.75 out, which leaves 2.25 of the
// first visible around it.
constexpr double RingOutset(bool first) { return first ? 1.5 : 0.0; }

// Centres the swatch on the first line of a text that may wrap. The line height comes from the
// painter's current font, so the caller must set the legend's font first.
void DrawSwatch(QPainter& painter, const QRectF& text, double width, double box_height,
                TreeSwatch swatch, const CodeTreeColors& colors) {
  const double mid = text.top() + QFontMetricsF(painter.font()).height() / 2;
  const double left = text.left() - kGap - width;
  switch (swatch) {
    case TreeSwatch::kNone: return;
    case TreeSwatch::kInnerSymbol:
      painter.setPen(Qt::NoPen);
      painter.setBrush(colors.InnerSymbol);
      painter.drawRoundedRect(QRectF(left, mid - box_height / 2, width, box_height), kCorner,
                              kCorner);
      return;
    case TreeSwatch::kFirstReading:
    case TreeSwatch::kSecondReading: {
      QPen pen = ReadingPen(swatch == TreeSwatch::kFirstReading, colors, box_height);
      pen.setJoinStyle(Qt::BevelJoin);
      painter.setPen(pen);
      // The round caps reach half a pen width past each end, so the line is shortened by that
      // much: with a width of 20 and a pen of 6 it runs from 3 to 17, and the caps fill the rest.
      painter.drawLine(QPointF(left + pen.widthF() / 2, mid),
                       QPointF(left + width - pen.widthF() / 2, mid));
      return;
    }
  }
}

// What a picture's parts are painted from: the tree's shape, where its
// parts landed, and the nodes of each reading's codes.
class PlacementPainter {
 public:
  PlacementPainter(QPainter& painter, const Shape& shape, const Placement& placement,
                   const QColor& text_color, const CodeTreeColors& colors,
                   const CodeTreePicture& picture)
      : painter_(painter),
        shape_(shape),
        p_(placement),
        text_color_(text_color),
        colors_(colors),
        picture_(picture) {
    // Codes are looked up among all nodes, including those only implied by longer paths; a code
    // that matches no node is dropped. Both readings get an entry even when empty, since the
    // painting takes index 0 for the first reading.
    std::map<std::string, std::size_t> by_path;
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) by_path.emplace(shape.nodes[i].path, i);
    for (const auto* codes : {&picture.FirstReading, &picture.SecondReading}) {
      std::vector<std::size_t>& nodes = readings_.emplace_back();
      for (const std::string& code : *codes) {
        if (const auto it = by_path.find(code); it != by_path.end()) nodes.push_back(it->second);
      }
    }
  }

  void Paint() {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    PaintTitleAndLegend();
    // Positions for every node, or an empty placement that draws no tree.
    if (shape_.leaves == 0 || p_.centres.size() != shape_.nodes.size()) return;
    // The order is the stacking: readings cover the edges, bits stay legible on top of them, nodes
    // hide the line ends, and rings go around finished boxes. The methods from here on index the
    // placement without checks; the layout sizes boxes, counts and bits together with the centres,
    // so the test above covers them all.
    PaintEdges();
    PaintReadings();
    PaintBits();
    PaintNodes();
    PaintRings();
  }

 private:
  void PaintTitleAndLegend() {
    if (!picture_.Title.empty()) {
      painter_.setFont(p_.fonts.title);
      painter_.setPen(text_color_);
      // The flags must keep the word wrap the layout measured with, or the text would outgrow its
      // rectangle.
      painter_.drawText(p_.title, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                        ToQString(picture_.Title));
    }
    painter_.setFont(p_.fonts.text);
    // The second bound matters for an empty arrangement, which has no legend rectangles although
    // the picture has legend lines.
    for (std::size_t i = 0; i < picture_.Legend.size() && i < p_.legend.size(); ++i) {
      DrawSwatch(painter_, p_.legend[i], p_.swatch, p_.box_height * 0.8, picture_.Legend[i].Swatch,
                 colors_);
      // Set anew for each line, because DrawSwatch can leave the painter without a pen, and the
      // text would then not show.
      painter_.setPen(text_color_);
      painter_.drawText(p_.legend[i], Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                        ToQString(picture_.Legend[i].Text));
    }
  }

  void PaintEdges() {
    painter_.setPen(QPen(kEdgeColor, kEdgeWidth));
    // Starts at 1: the root's empty path sorts first, so node 0 is the one without a parent to
    // index.
    for (std::size_t i = 1; i < shape_.nodes.size(); ++i) {
      painter_.drawLine(p_.centres[shape_.nodes[i].parent], p_.centres[i]);
    }
  }

  // Each reading over the edges, along its codes' paths from the root.
  void PaintReadings() {
    // drawPath would otherwise fill the area enclosed by a bent path with the brush left from a
    // swatch.
    painter_.setBrush(Qt::NoBrush);
    for (std::size_t r = 0; r < readings_.size(); ++r) {
      painter_.setPen(ReadingPen(r == 0, colors_, p_.box_height));
      for (const std::size_t node : readings_[r]) {
        QPainterPath path;
        path.moveTo(p_.centres[node]);
        // Climbs from the code's node to the root, for 01 through 0 to the empty path. One
        // connected path lets the pen's round joins apply at the bends.
        for (std::size_t n = shape_.nodes[node].parent; n != kNone; n = shape_.nodes[n].parent) {
          path.lineTo(p_.centres[n]);
        }
        painter_.drawPath(path);
      }
    }
  }

  void PaintBits() {
    painter_.setFont(p_.fonts.bit);
    painter_.setPen(text_color_);
    for (std::size_t i = 1; i < shape_.nodes.size(); ++i) {
      painter_.drawText(
          p_.bits[i], Qt::AlignCenter,
          shape_.nodes[i].path.back() == '1' ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }

  // A node without a symbol as a dot; a symbol's box with its label, and a
  // leaf's count after it.
  void PaintNodes() {
    for (std::size_t i = 0; i < shape_.nodes.size(); ++i) {
      const Node& n = shape_.nodes[i];
      // Reset for each node, since the previous label or count left a text pen that would outline
      // this shape.
      painter_.setPen(Qt::NoPen);
      if (!n.symbol) {
        painter_.setBrush(text_color_);
        painter_.drawEllipse(p_.boxes[i]);
        continue;
      }
      painter_.setBrush(n.Leaf() ? colors_.Symbol : colors_.InnerSymbol);
      painter_.drawRoundedRect(p_.boxes[i], kCorner, kCorner);
      painter_.setFont(p_.fonts.label);
      painter_.setPen(Qt::white);
      painter_.drawText(p_.boxes[i], Qt::AlignCenter, n.box_text);
      // Empty for an inner node, whose count is already part of box_text.
      if (!n.count_text.isEmpty()) {
        painter_.setFont(p_.fonts.text);
        painter_.setPen(text_color_);
        painter_.drawText(p_.counts[i], Qt::AlignLeft | Qt::AlignVCenter, n.count_text);
      }
    }
  }

  // Around the boxes of the readings' codes.
  void PaintRings() {
    // Without this the last node's brush would fill the rings and hide the labels.
    painter_.setBrush(Qt::NoBrush);
    for (std::size_t r = 0; r < readings_.size(); ++r) {
      const bool first = r == 0;
      painter_.setPen(RingPen(first, colors_));
      const double out = RingOutset(first);
      for (const std::size_t node : readings_[r]) {
        if (!shape_.nodes[node].symbol) continue;
        painter_.drawRoundedRect(p_.boxes[node].adjusted(-out, -out, out, out), kCorner, kCorner);
      }
    }
  }

  QPainter& painter_;
  const Shape& shape_;
  const Placement& p_;
  const QColor& text_color_;
  const CodeTreeColors& colors_;
  const CodeTreePicture& picture_;
  std::vector<std::vector<std::size_t>> readings_;  // the nodes of each reading's codes
};

QRectF Mapped(const Arrangement& a, const QRectF& r) {
  // An empty rectangle stays as it is, so a missing count or bit is not moved by the offset.
  // Otherwise, with scale 0.5 and offset (10, 5), a 30 by 12 box at (20, 40) becomes 15 by 6 at
  // (20, 25).
  if (r.isEmpty() || !a.scaled) return r;
  return QRectF(a.offset + r.topLeft() * a.scale, r.size() * a.scale);
}

}  // namespace

void tree_layout::PaintArrangement(QPainter& painter, const Arrangement& arrangement,
                                   const QColor& text_color, const CodeTreeColors& colors,
                                   const CodeTreePicture& picture) {
  painter.save();
  if (arrangement.scaled) {
    // Translating first keeps the offset in the area's unscaled pixels, the same mapping as in
    // Mapped.
    painter.translate(arrangement.offset);
    painter.scale(arrangement.scale, arrangement.scale);
  }
  PlacementPainter(painter, arrangement.shape, arrangement.placement, text_color, colors, picture)
      .Paint();
  painter.restore();
}

// Uses the same arrangement as PaintCodeTree, so the rectangles match what is painted for an equal
// area and font. Results are indexed like picture.Nodes; a node whose path repeats an earlier one
// or holds characters other than 0 and 1 keeps empty rectangles.
CodeTreeLayout LayOutCodeTree(const CodeTreePicture& picture, const QRect& area,
                              const QFont& font) {
  const Arrangement a = tree_layout::Arrange(picture, area, font);
  CodeTreeLayout layout;
  // The letter size before scaling; the painted size is this times Scale.
  layout.FontPixels = a.placement.pixels;
  layout.TitlePixels = a.placement.fonts.title.pixelSize();
  layout.Scale = a.scale;
  const std::size_t given = picture.Nodes.size();
  layout.Nodes.resize(given);
  layout.Counts.resize(given);
  layout.Bits.resize(given);
  // Without leaves no boxes were placed, and an empty arrangement has no node_of_source either, so
  // the loop would read past their ends.
  if (a.shape.leaves == 0) return layout;
  for (std::size_t i = 0; i < given; ++i) {
    const std::size_t n = a.shape.node_of_source[i];
    if (n == kNone) continue;
    layout.Nodes[i] = Mapped(a, a.placement.boxes[n]);
    layout.Counts[i] = Mapped(a, a.placement.counts[n]);
    layout.Bits[i] = Mapped(a, a.placement.bits[n]);
  }
  return layout;
}

QSize MinimumCodeTreeSize(const CodeTreePicture& picture, const QFont& font, int width,
                          int pixels) {
  const Placement p = tree_layout::Natural(picture, font, pixels, width);
  // Rounded up so that no fraction is lost: 200.3 becomes 201. The width can exceed the one asked
  // for when the tree needs more.
  return QSize(static_cast<int>(std::ceil(p.natural.width())),
               static_cast<int>(std::ceil(p.natural.height())));
}

void PaintCodeTree(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background, const CodeTreeColors& colors,
                   const CodeTreePicture& picture) {
  painter.fillRect(area, background);
  // An empty area could give Arrange a scale of zero or less.
  if (area.isEmpty()) return;
  const Arrangement a = tree_layout::Arrange(picture, area, font);
  painter.save();
  // The layout keeps boxes, counts and bits inside the area, but a ring reaches up to 3 beyond its
  // box and could spill over the border.
  painter.setClipRect(area);
  tree_layout::PaintArrangement(painter, a, text_color, colors, picture);
  painter.restore();
}

}  // namespace platform
