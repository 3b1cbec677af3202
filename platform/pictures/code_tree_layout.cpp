// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/code_tree_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "platform/text/win1252.h"

namespace platform::tree_layout {
namespace {

constexpr double kMargin = 4;
constexpr double kPad = 3;          // inside a box, beside its text
constexpr double kRowSpace = 2;     // between the boxes of two rows, at the least
constexpr double kLeafInset = 2;    // of a leaf's box, left of the end of its edge
constexpr double kBitShare = 0.75;  // of the letters' size, for the bits on the edges
constexpr double kMostPitch = 2.2;  // the rows' distance in box heights, at the most

Shape ShapeOf(const CodeTreePicture& picture) {
  std::map<std::string, std::size_t> all;  // every path and its beginnings, by source
  all.emplace("", kNone);
  for (std::size_t i = 0; i < picture.Nodes.size(); ++i) {
    const std::string& path = picture.Nodes[i].Path;
    if (path.find_first_not_of("01") != std::string::npos) continue;
    for (std::size_t length = 0; length < path.size(); ++length) {
      all.emplace(path.substr(0, length), kNone);
    }
    // The first node given for a path is the one drawn.
    const auto [it, added] = all.emplace(path, i);
    if (!added && it->second == kNone) it->second = i;
  }

  Shape shape;
  shape.node_of_source.assign(picture.Nodes.size(), kNone);
  std::map<std::string, std::size_t> index;
  for (const auto& [path, source] : all) {
    Node node;
    node.path = path;
    node.source = source;
    node.depth = static_cast<int>(path.size());
    if (!path.empty()) {
      node.parent = index.at(path.substr(0, path.size() - 1));
      shape.nodes[node.parent].children[path.back() == '1' ? 1 : 0] = shape.nodes.size();
    }
    if (source != kNone) {
      node.symbol = !picture.Nodes[source].Label.empty();
      shape.node_of_source[source] = shape.nodes.size();
    }
    index.emplace(path, shape.nodes.size());
    shape.nodes.push_back(std::move(node));
    shape.depth = std::max(shape.depth, static_cast<int>(path.size()));
  }
  for (Node& node : shape.nodes) {
    // A root that is a symbol is a tree of one leaf.
    if (node.Leaf() && (!node.path.empty() || node.symbol)) ++shape.leaves;
    if (!node.symbol) continue;
    const TTreeNode& given = picture.Nodes[node.source];
    node.box_text = ToQString(given.Label);
    const QString count = ToQString(given.CountText);
    if (node.Leaf()) {
      node.count_text = count;
    } else if (!count.isEmpty()) {
      node.box_text += ' ' + count;
    }
  }
  return shape;
}

int OwnPixels(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize()
                              : static_cast<int>(std::lround(QFontMetricsF(font).height()));
}

Fonts FontsAt(const QFont& base, int pixels) {
  Fonts fonts{base, base, base, base};
  fonts.text.setPixelSize(pixels);
  fonts.label.setPixelSize(pixels);
  fonts.label.setBold(true);
  fonts.bit.setPixelSize(
      std::max(kSmallestFont, static_cast<int>(std::lround(pixels * kBitShare))));
  fonts.title.setPixelSize(OwnPixels(base));
  fonts.title.setBold(true);
  return fonts;
}

double TextHeight(const QFont& font, double width, const QString& text) {
  if (text.isEmpty()) return 0;
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, text)
      .height();
}

bool Overlap(const QRectF& a, const QRectF& b) {
  return !a.isEmpty() && !b.isEmpty() && a.intersects(b);
}

// Places one tree at one letter size. The leaves take one row each, in
// pre-order, and an inner node stands between its children; each level of
// bits is a column, as far from the one before as both columns' nodes and
// a bit between them need, and spread over the width left.
class Placer {
 public:
  Placer(const Shape& shape, const CodeTreePicture& picture, const QFont& base, int pixels,
         double row_space)
      : shape_(shape),
        picture_(picture),
        fonts_(FontsAt(base, pixels)),
        text_(fonts_.text),
        label_(fonts_.label),
        line_(text_.height()),
        box_height_(std::ceil(label_.height()) + 1),
        radius_(std::max(2.0, pixels * 0.22)),
        bit_width_(QFontMetricsF(fonts_.bit).horizontalAdvance(QStringLiteral("0")) + 2),
        bit_height_(QFontMetricsF(fonts_.bit).height()),
        min_pitch_(box_height_ + row_space),
        rows_(std::max(shape.leaves, 1)),
        title_(ToQString(picture.Title)),
        left_need_(static_cast<std::size_t>(shape.depth) + 1, 0),
        right_need_(left_need_.size(), 0),
        x_(left_need_.size(), 0),
        y_(shape.nodes.size(), 0) {
    placement_.pixels = pixels;
    placement_.fonts = fonts_;
    placement_.box_height = box_height_;
    placement_.swatch = std::ceil(line_ * 1.6);
    box_widths_.reserve(shape_.nodes.size());
    for (const Node& n : shape_.nodes) {
      box_widths_.push_back(
          n.box_text.isEmpty()
              ? 0
              : std::max(box_height_, label_.horizontalAdvance(n.box_text) + 2 * kPad));
    }
    for (const Node& n : shape_.nodes) {
      const auto d = static_cast<std::size_t>(n.depth);
      left_need_[d] = std::max(left_need_[d], LeftOf(n));
      if (!n.Leaf()) right_need_[d] = std::max(right_need_[d], RightOf(n));
    }
  }

  // The tree at its smallest size at the origin, `width` wide or as wide as
  // it needs, with the height that needs.
  Placement PlaceNatural(double width) {
    Placement& p = placement_;
    PlaceRows(0, min_pitch_);
    PlaceColumns();
    const double tree_width = shape_.leaves == 0 ? 0 : Reach();
    const double natural_width =
        std::max({tree_width + 2 * kMargin, 12.0 * line_ + 2 * kMargin, width});
    MeasureBlocks(natural_width - 2 * kMargin);
    p.natural = QSizeF(natural_width, 2 * kMargin + title_height_ + legend_height_ +
                                          (shape_.leaves == 0 ? 0 : rows_ * min_pitch_));
    const QRectF target(QPointF(0, 0), p.natural);
    if (shape_.leaves > 0 && !Spread(target)) return p;
    PlaceAll(target);
    p.fits = NothingCovered(target, false);
    return p;
  }

  // The tree filling `area`; it fits where nothing covers anything else
  // and everything stays inside the area.
  Placement PlaceIn(const QRectF& area) {
    Placement& p = placement_;
    // Rows that cannot fit whatever the texts need: no need to measure them.
    if (rows_ * min_pitch_ > area.height() - 2 * kMargin) return p;
    MeasureBlocks(area.width() - 2 * kMargin);
    if (shape_.leaves > 0 && !Spread(area)) return p;
    PlaceAll(area);
    p.fits = NothingCovered(area, true);
    return p;
  }

 private:
  double BoxWidth(const Node& n) const {
    return box_widths_[static_cast<std::size_t>(&n - shape_.nodes.data())];
  }
  // How far a node reaches left and right of its centre; a leaf's box starts
  // at its edge's end and runs on to the right with its count.
  double LeftOf(const Node& n) const {
    if (!n.symbol) return radius_;
    return n.Leaf() ? kLeafInset : BoxWidth(n) / 2;
  }
  double RightOf(const Node& n) const {
    if (!n.symbol) return radius_;
    if (!n.Leaf()) return BoxWidth(n) / 2;
    double reach = BoxWidth(n) - kLeafInset;
    if (!n.count_text.isEmpty()) reach += kGap + text_.horizontalAdvance(n.count_text);
    return reach;
  }

  void MeasureBlocks(double width) {
    title_height_ = title_.isEmpty() ? 0 : TextHeight(fonts_.title, width, title_) + kGap;
    legend_height_ = picture_.Legend.empty() ? 0 : kGap;
    for (const TTreeLegendLine& legend : picture_.Legend) {
      legend_height_ += LegendLineHeight(width, legend) + 1;
    }
  }
  double LegendLineHeight(double width, const TTreeLegendLine& legend) const {
    return TextHeight(fonts_.text, width - placement_.swatch - kGap, ToQString(legend.Text));
  }

  void PlaceRows(double top, double pitch) {
    int row = 0;
    const std::size_t count = shape_.nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (shape_.nodes[i].Leaf()) y_[i] = top + (row++ + 0.5) * pitch;
    }
    for (std::size_t i = count; i-- > 0;) {
      const Node& n = shape_.nodes[i];
      if (n.Leaf()) continue;
      const std::size_t a = n.children[0];
      const std::size_t b = n.children[1];
      y_[i] = a == kNone ? y_[b] : b == kNone ? y_[a] : (y_[a] + y_[b]) / 2;
    }
  }

  void PlaceColumns() {
    x_[0] = left_need_[0];
    for (std::size_t d = 1; d < x_.size(); ++d) {
      x_[d] = x_[d - 1] + right_need_[d - 1] + left_need_[d] + bit_width_ + 4;
    }
  }

  // The right edge of the rightmost part.
  double Reach() const {
    double right = 0;
    for (const Node& n : shape_.nodes) {
      right = std::max(right, x_[static_cast<std::size_t>(n.depth)] + RightOf(n));
    }
    return right;
  }

  // Rows over the height between the title and the legend, as far apart as
  // fits up to kMostPitch; columns over the width, as far as the deepest
  // leaves allow; the tree centred. False where the rows do not fit.
  bool Spread(const QRectF& target) {
    const double tree_height = target.height() - 2 * kMargin - title_height_ - legend_height_;
    const double pitch = std::min(tree_height / rows_, kMostPitch * box_height_);
    if (pitch < min_pitch_ - 1e-9) return false;
    PlaceRows(target.top() + kMargin + title_height_ + (tree_height - rows_ * pitch) / 2, pitch);
    PlaceColumns();
    const double inner_left = target.left() + kMargin;
    const double inner_right = target.right() - kMargin;
    double spread = 4 * line_;
    for (const Node& n : shape_.nodes) {
      if (n.depth == 0) continue;
      const double room =
          inner_right - (inner_left + x_[static_cast<std::size_t>(n.depth)] + RightOf(n));
      spread = std::min(spread, room / n.depth);
    }
    if (spread < -1e-9) return false;
    spread = std::max(spread, 0.0);
    for (std::size_t d = 0; d < x_.size(); ++d) {
      x_[d] += inner_left + spread * static_cast<double>(d);
    }
    const double shift = std::max(0.0, (inner_right - Reach()) / 2);
    for (double& column : x_) column += shift;
    return true;
  }

  void PlaceAll(const QRectF& target) {
    PlaceBlocks(target);
    if (shape_.leaves > 0) PlaceParts();
  }

  void PlaceBlocks(const QRectF& target) {
    Placement& p = placement_;
    const double width = target.width() - 2 * kMargin;
    p.title = QRectF(target.left() + kMargin, target.top() + kMargin, width,
                     title_height_ - (title_.isEmpty() ? 0 : kGap));
    double top = target.bottom() - kMargin - legend_height_ + kGap;
    for (const TTreeLegendLine& legend : picture_.Legend) {
      const double height = LegendLineHeight(width, legend);
      p.legend.emplace_back(target.left() + kMargin + p.swatch + kGap, top, width - p.swatch - kGap,
                            height);
      top += height + 1;
    }
  }

  void PlaceParts() {
    Placement& p = placement_;
    const std::size_t count = shape_.nodes.size();
    p.centres.resize(count);
    p.boxes.resize(count);
    p.counts.resize(count);
    p.bits.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Node& n = shape_.nodes[i];
      const QPointF c(x_[static_cast<std::size_t>(n.depth)], y_[i]);
      p.centres[i] = c;
      if (!n.symbol) {
        p.boxes[i] = QRectF(c.x() - radius_, c.y() - radius_, 2 * radius_, 2 * radius_);
      } else if (n.Leaf()) {
        p.boxes[i] = QRectF(c.x() - kLeafInset, c.y() - box_height_ / 2, BoxWidth(n), box_height_);
        if (!n.count_text.isEmpty()) {
          p.counts[i] = QRectF(p.boxes[i].right() + kGap, c.y() - line_ / 2,
                               text_.horizontalAdvance(n.count_text), line_);
        }
      } else {
        p.boxes[i] =
            QRectF(c.x() - BoxWidth(n) / 2, c.y() - box_height_ / 2, BoxWidth(n), box_height_);
      }
    }
    // A bit stands beside its edge halfway between the two columns' nodes,
    // its corner nearest the child touching the edge: a 0 above the edge, a
    // 1 below it, so that two siblings' bits face apart.
    for (std::size_t i = 1; i < count; ++i) {
      const Node& n = shape_.nodes[i];
      const QPointF from = p.centres[n.parent];
      const QPointF to = p.centres[i];
      const auto d = static_cast<std::size_t>(n.depth);
      const double first = from.x() + right_need_[d - 1] + 2;
      const double last = to.x() - left_need_[d] - 2;
      const double corner_x = (first + last) / 2 + bit_width_ / 2;
      const double corner_y =
          from.y() + (corner_x - from.x()) / (to.x() - from.x()) * (to.y() - from.y());
      const double top = n.path.back() == '1' ? corner_y + 0.5 : corner_y - 0.5 - bit_height_;
      p.bits[i] = QRectF(corner_x - bit_width_, top, bit_width_, bit_height_);
    }
  }

  // Nothing covers anything else, nor the title or the legend, nor (where
  // it must stay inside) leaves the area.
  bool NothingCovered(const QRectF& area, bool must_stay_inside) const {
    const Placement& p = placement_;
    std::vector<QRectF> parts;
    for (const auto* list : {&p.boxes, &p.counts, &p.bits}) {
      for (const QRectF& r : *list) {
        if (!r.isEmpty()) parts.push_back(r);
      }
    }
    std::vector<QRectF> blocks = p.legend;
    for (QRectF& block : blocks) block.setLeft(area.left());  // the swatches
    blocks.push_back(p.title);
    const QRectF inside = area.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (std::size_t a = 0; a < parts.size(); ++a) {
      if (must_stay_inside && !inside.contains(parts[a])) return false;
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        if (Overlap(parts[a], parts[b])) return false;
      }
      for (const QRectF& block : blocks) {
        if (Overlap(parts[a], block)) return false;
      }
    }
    return true;
  }

  const Shape& shape_;
  const CodeTreePicture& picture_;
  const Fonts fonts_;
  const QFontMetricsF text_;
  const QFontMetricsF label_;
  const double line_;
  const double box_height_;
  const double radius_;
  const double bit_width_;
  const double bit_height_;
  const double min_pitch_;
  const int rows_;
  const QString title_;
  std::vector<double> box_widths_;  // by node
  std::vector<double> left_need_;   // by column: how far its nodes reach left
  std::vector<double> right_need_;  // and right, leaves aside
  std::vector<double> x_;           // by column
  std::vector<double> y_;           // by node
  double title_height_ = 0;
  double legend_height_ = 0;
  Placement placement_;
};

// The smallest placement whose parts stand apart: the rows spaced further
// where a bit beside an edge would touch the next row.
Placement NaturalOf(const Shape& shape, const CodeTreePicture& picture, const QFont& font,
                    int pixels, double width) {
  Placement p;
  for (double row_space = kRowSpace; row_space <= kRowSpace + 2 * pixels; row_space += 1) {
    p = Placer(shape, picture, font, pixels, row_space).PlaceNatural(std::max(width, 1.0));
    if (p.fits) break;
  }
  return p;
}

int LargestPixels(const QFont& font) { return std::max(kSmallestFont, OwnPixels(font) * 3 / 2); }

}  // namespace

Arrangement Arrange(const CodeTreePicture& picture, const QRectF& area, const QFont& font) {
  Arrangement arrangement;
  arrangement.shape = ShapeOf(picture);
  for (int pixels = LargestPixels(font); pixels >= kSmallestFont; --pixels) {
    Placement placement = Placer(arrangement.shape, picture, font, pixels, kRowSpace).PlaceIn(area);
    if (placement.fits) {
      arrangement.placement = std::move(placement);
      return arrangement;
    }
  }
  arrangement.placement = NaturalOf(arrangement.shape, picture, font, kSmallestFont, 1);
  // Without a place for every node there is nothing to draw: an empty
  // arrangement, which paints no tree.
  const Placement& natural = arrangement.placement;
  if ((arrangement.shape.leaves > 0 && natural.centres.size() != arrangement.shape.nodes.size()) ||
      natural.natural.isEmpty()) {
    return Arrangement{};
  }
  const QSizeF size = arrangement.placement.natural;
  arrangement.scaled = true;
  arrangement.scale = std::min({1.0, area.width() / size.width(), area.height() / size.height()});
  arrangement.offset =
      QPointF(area.left() + (area.width() - size.width() * arrangement.scale) / 2,
              area.top() + (area.height() - size.height() * arrangement.scale) / 2);
  return arrangement;
}

Placement Natural(const CodeTreePicture& picture, const QFont& font, int pixels, double width) {
  return NaturalOf(ShapeOf(picture), picture, font, pixels, width);
}

}  // namespace platform::tree_layout
