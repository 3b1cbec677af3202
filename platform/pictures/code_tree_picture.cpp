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

const QColor kEdgeColor(96, 96, 96);

void DrawSwatch(QPainter& painter, const QRectF& text, double width, double box_height,
                TreeSwatch swatch, const CodeTreeColors& colors) {
  const double mid = text.top() + QFontMetricsF(painter.font()).height() / 2;
  const double left = text.left() - kGap - width;
  switch (swatch) {
    case TreeSwatch::kNone: return;
    case TreeSwatch::kInnerSymbol:
      painter.setPen(Qt::NoPen);
      painter.setBrush(colors.InnerSymbol);
      painter.drawRoundedRect(QRectF(left, mid - box_height / 2, width, box_height), 3, 3);
      return;
    case TreeSwatch::kFirstReading:
    case TreeSwatch::kSecondReading: {
      const bool first = swatch == TreeSwatch::kFirstReading;
      QPen pen(first ? colors.FirstReading : colors.SecondReading,
               first ? box_height * 0.55 : box_height * 0.2, Qt::SolidLine, Qt::RoundCap);
      painter.setPen(pen);
      painter.drawLine(QPointF(left + pen.widthF() / 2, mid),
                       QPointF(left + width - pen.widthF() / 2, mid));
      return;
    }
  }
}

void PaintPlacement(QPainter& painter, const Shape& shape, const Placement& p,
                    const QColor& text_color, const CodeTreeColors& colors,
                    const CodeTreePicture& picture) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  if (!picture.Title.empty()) {
    painter.setFont(p.fonts.title);
    painter.setPen(text_color);
    painter.drawText(p.title, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     ToQString(picture.Title));
  }
  painter.setFont(p.fonts.text);
  for (std::size_t i = 0; i < picture.Legend.size() && i < p.legend.size(); ++i) {
    DrawSwatch(painter, p.legend[i], p.swatch, p.box_height * 0.8, picture.Legend[i].Swatch,
               colors);
    painter.setPen(text_color);
    painter.drawText(p.legend[i], Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     ToQString(picture.Legend[i].Text));
  }
  if (shape.leaves == 0) return;
  const std::size_t count = shape.nodes.size();

  // Edges, the marked readings over them along their codes' paths from the
  // root, then the bits beside the edges.
  painter.setPen(QPen(kEdgeColor, 1.2));
  for (std::size_t i = 1; i < count; ++i) {
    painter.drawLine(p.centres[shape.nodes[i].parent], p.centres[i]);
  }
  const std::array<const std::vector<std::string>*, 2> readings = {&picture.FirstReading,
                                                                   &picture.SecondReading};
  std::map<std::string, std::size_t> by_path;
  for (std::size_t i = 0; i < count; ++i) by_path.emplace(shape.nodes[i].path, i);
  for (std::size_t r = 0; r < readings.size(); ++r) {
    const bool first = r == 0;
    QPen pen(first ? colors.FirstReading : colors.SecondReading,
             first ? p.box_height * 0.55 : p.box_height * 0.2, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    for (const std::string& code : *readings[r]) {
      const auto it = by_path.find(code);
      if (it == by_path.end()) continue;
      QPainterPath path;
      path.moveTo(p.centres[it->second]);
      for (std::size_t n = shape.nodes[it->second].parent; n != kNone; n = shape.nodes[n].parent) {
        path.lineTo(p.centres[n]);
      }
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(path);
    }
  }

  painter.setFont(p.fonts.bit);
  painter.setPen(text_color);
  for (std::size_t i = 1; i < count; ++i) {
    painter.drawText(p.bits[i], Qt::AlignCenter,
                     shape.nodes[i].path.back() == '1' ? QStringLiteral("1") : QStringLiteral("0"));
  }

  // Nodes, their counts, and the rings of the readings' codes.
  for (std::size_t i = 0; i < count; ++i) {
    const Node& n = shape.nodes[i];
    if (!n.symbol) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(text_color);
      painter.drawEllipse(p.boxes[i]);
      continue;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(n.Leaf() ? colors.Symbol : colors.InnerSymbol);
    painter.drawRoundedRect(p.boxes[i], 3, 3);
    painter.setFont(p.fonts.label);
    painter.setPen(Qt::white);
    painter.drawText(p.boxes[i], Qt::AlignCenter, n.box_text);
    if (!n.count_text.isEmpty()) {
      painter.setFont(p.fonts.text);
      painter.setPen(text_color);
      painter.drawText(p.counts[i], Qt::AlignLeft | Qt::AlignVCenter, n.count_text);
    }
  }
  for (std::size_t r = 0; r < readings.size(); ++r) {
    const bool first = r == 0;
    painter.setPen(QPen(first ? colors.FirstReading : colors.SecondReading, first ? 3.0 : 1.5));
    painter.setBrush(Qt::NoBrush);
    for (const std::string& code : *readings[r]) {
      const auto it = by_path.find(code);
      if (it == by_path.end() || !shape.nodes[it->second].symbol) continue;
      const double out = first ? 1.5 : 0.0;
      painter.drawRoundedRect(p.boxes[it->second].adjusted(-out, -out, out, out), 3, 3);
    }
  }
}

QRectF Mapped(const Arrangement& a, const QRectF& r) {
  if (r.isEmpty() || !a.scaled) return r;
  return QRectF(a.offset + r.topLeft() * a.scale, r.size() * a.scale);
}

}  // namespace

CodeTreeLayout LayOutCodeTree(const CodeTreePicture& picture, const QRect& area,
                              const QFont& font) {
  const Arrangement a = tree_layout::Arrange(picture, area, font);
  CodeTreeLayout layout;
  layout.FontPixels = a.placement.pixels;
  layout.TitlePixels = a.placement.fonts.title.pixelSize();
  layout.Scale = a.scale;
  const std::size_t given = picture.Nodes.size();
  layout.Nodes.resize(given);
  layout.Counts.resize(given);
  layout.Bits.resize(given);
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
  return QSize(static_cast<int>(std::ceil(p.natural.width())),
               static_cast<int>(std::ceil(p.natural.height())));
}

void PaintCodeTree(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background, const CodeTreeColors& colors,
                   const CodeTreePicture& picture) {
  painter.fillRect(area, background);
  if (area.isEmpty()) return;
  const Arrangement a = tree_layout::Arrange(picture, area, font);
  painter.save();
  painter.setClipRect(area);
  if (a.scaled) {
    painter.translate(a.offset);
    painter.scale(a.scale, a.scale);
  }
  PaintPlacement(painter, a.shape, a.placement, text_color, colors, picture);
  painter.restore();
}

}  // namespace platform
