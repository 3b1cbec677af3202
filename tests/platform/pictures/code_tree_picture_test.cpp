// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The code tree as a picture, for trees of all 32 symbols in rectangles from
// roomy to tiny: every node stays inside, no box, count or bit covers
// another, the 0 side stands above the 1 side with the children right of
// their parent, the letters stay readable where there is room, and the
// painting shows the marks and colours where the layout put the nodes, as
// sharply at a device pixel ratio of 2.
#include "platform/pictures/code_tree_picture.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pictures/code_tree_layout.h"
#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace platform {
namespace {

std::string LabelOf(char symbol) { return symbol == ' ' ? "SPACE" : std::string(1, symbol); }

// A picture of `codes` (by rank), every symbol with a count of four digits
// at most, and every path's beginnings as nodes without symbols.
CodeTreePicture PictureOf(const std::vector<std::string>& codes) {
  std::map<std::string, TTreeNode> nodes = {{"", {"", "", ""}}};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string& code = codes[i];
    for (std::size_t length = 0; length < code.size(); ++length) {
      nodes.emplace(code.substr(0, length), TTreeNode{code.substr(0, length), "", ""});
    }
    nodes[code] = {code, LabelOf(reference::kSymbolsByRank[i]), std::to_string(1819 / (i + 1))};
  }
  CodeTreePicture picture;
  picture.Title = "Code";
  for (auto& [path, node] : nodes) picture.Nodes.push_back(node);
  picture.Legend = {{TreeSwatch::kInnerSymbol, "Zeichen auf einem inneren Knoten"}};
  return picture;
}

std::vector<std::string> TableCodes() {
  std::vector<std::string> codes;
  for (std::size_t rank = 1; rank <= reference::kSymbolCount; ++rank) {
    codes.emplace_back(reference::CodeOfRank(rank));
  }
  return codes;
}

// Five bits each: the widest tree.
std::vector<std::string> CompleteCodes() {
  std::vector<std::string> codes;
  for (int value = 0; value < 32; ++value) {
    std::string code;
    for (int bit = 4; bit >= 0; --bit) code += ((value >> bit) & 1) != 0 ? '1' : '0';
    codes.push_back(code);
  }
  return codes;
}

// 0, 10, 110, ...: 31 levels, the deepest tree 32 symbols can have.
std::vector<std::string> CombCodes() {
  std::vector<std::string> codes;
  for (std::size_t ones = 0; ones < 31; ++ones) codes.push_back(std::string(ones, '1') + '0');
  codes.push_back(std::string(31, '1'));
  return codes;
}

// An optimal code of a German text: leaves from 3 to 9 bits deep.
std::vector<std::string> OptimalCodes() {
  return {"000",     "001",     "010",     "0110",      "0111",     "1000",     "1001",
          "1010",    "10110",   "10111",   "11000",     "11001",    "11010",    "11011",
          "111000",  "111001",  "111010",  "111011",    "1111000",  "1111001",  "1111010",
          "1111011", "1111100", "1111101", "111111100", "11111101", "11111110", "111111111"};
}

bool IsLeaf(const std::vector<std::string>& codes, const std::string& path) {
  return std::none_of(codes.begin(), codes.end(), [&](const std::string& code) {
    return code.size() > path.size() && code.starts_with(path);
  });
}

QFont TestFont() {
  QFont font("MS Sans Serif");
  font.setPixelSize(14);
  return font;
}

struct TreeCase {
  const char* name;
  std::vector<std::string> codes;
};

std::vector<TreeCase> Trees() {
  return {{"table", TableCodes()},
          {"complete", CompleteCodes()},
          {"comb", CombCodes()},
          {"optimal", OptimalCodes()}};
}

TEST(CodeTreePictureTest, NoPartCoversAnotherOrLeavesTheRectangle) {
  const QRect areas[] = {
      {0, 0, 1200, 900}, {10, 20, 640, 540}, {0, 0, 300, 520}, {5, 5, 250, 300}, {0, 0, 120, 90}};
  for (const TreeCase& tree : Trees()) {
    const CodeTreePicture picture = PictureOf(tree.codes);
    for (const QRect& area : areas) {
      SCOPED_TRACE(std::string(tree.name) + " in " + std::to_string(area.width()) + "x" +
                   std::to_string(area.height()));
      const CodeTreeLayout layout = LayOutCodeTree(picture, area, TestFont());
      ASSERT_EQ(layout.Nodes.size(), picture.Nodes.size());
      const QRectF inside = QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5);
      std::vector<QRectF> parts;
      for (std::size_t i = 0; i < picture.Nodes.size(); ++i) {
        const std::string& path = picture.Nodes[i].Path;
        ASSERT_FALSE(layout.Nodes[i].isEmpty()) << path;
        EXPECT_EQ(layout.Bits[i].isEmpty(), path.empty()) << path;
        // A leaf's count follows its box; an inner symbol's stands in it.
        EXPECT_EQ(layout.Counts[i].isEmpty(),
                  picture.Nodes[i].CountText.empty() || !IsLeaf(tree.codes, path))
            << path;
        for (const QRectF& part : {layout.Nodes[i], layout.Counts[i], layout.Bits[i]}) {
          if (part.isEmpty()) continue;
          EXPECT_TRUE(inside.contains(part)) << path;
          for (const QRectF& other : parts) EXPECT_FALSE(part.intersects(other)) << path;
          parts.push_back(part);
        }
      }
    }
  }
}

// The path from the root spells a code only if the picture keeps the rule:
// a node's 0 child above its 1 child, both right of the node.
TEST(CodeTreePictureTest, ZeroGoesUpAndOneDownFromLeftToRight) {
  for (const TreeCase& tree : Trees()) {
    SCOPED_TRACE(tree.name);
    const CodeTreePicture picture = PictureOf(tree.codes);
    const CodeTreeLayout layout = LayOutCodeTree(picture, QRect(0, 0, 700, 800), TestFont());
    std::map<std::string, QRectF> at;
    for (std::size_t i = 0; i < picture.Nodes.size(); ++i) {
      at[picture.Nodes[i].Path] = layout.Nodes[i];
    }
    for (const auto& [path, rect] : at) {
      if (path.empty()) continue;
      const QRectF& parent = at.at(path.substr(0, path.size() - 1));
      EXPECT_GT(rect.left(), parent.center().x()) << path;
      const auto sibling = at.find(path.substr(0, path.size() - 1) + '1');
      if (path.back() == '0' && sibling != at.end()) {
        EXPECT_LT(rect.center().y(), sibling->second.center().y()) << path;
      }
    }
  }
}

// 32 rows in the height of a window's page: readable letters, not scaled;
// the same tree squeezed into a stamp: scaled down.
TEST(CodeTreePictureTest, LettersStayReadableWhereThereIsRoomAndShrinkOnlyWhereNot) {
  for (const TreeCase& tree : Trees()) {
    SCOPED_TRACE(tree.name);
    const CodeTreePicture picture = PictureOf(tree.codes);
    const QSize smallest = MinimumCodeTreeSize(picture, TestFont());
    const CodeTreeLayout roomy = LayOutCodeTree(picture, QRect(QPoint(), smallest), TestFont());
    EXPECT_GE(roomy.FontPixels, 10);
    EXPECT_EQ(roomy.Scale, 1.0);
    const CodeTreeLayout large = LayOutCodeTree(picture, QRect(0, 0, 1400, 1800), TestFont());
    EXPECT_GT(large.FontPixels, roomy.FontPixels);
    const CodeTreeLayout stamp = LayOutCodeTree(picture, QRect(0, 0, 80, 60), TestFont());
    EXPECT_LT(stamp.Scale, 1.0);
    // Wider, the texts wrap less: never taller.
    EXPECT_LE(MinimumCodeTreeSize(picture, TestFont(), smallest.width() + 200).height(),
              smallest.height());
  }
}

// Pixels of `color` in `image`.
int CountOf(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color ? 1 : 0;
  }
  return count;
}

QImage Painted(const CodeTreePicture& picture, const QSize& size, double ratio,
               const CodeTreeColors& colors) {
  QImage image(size * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  PaintCodeTree(painter, QRect(QPoint(), size), TestFont(), Qt::black, Qt::white, colors, picture);
  return image;
}

// The table's tree with "SPACE E" marked against "N" and more: the symbols
// on inner nodes in their colour, the leaves in theirs, the first reading
// along the edges from the root to SPACE and E, nothing on the 01 side.
TEST(CodeTreePictureTest, PaintsMarksAndColoursWhereTheLayoutPutTheNodes) {
  CodeTreePicture picture = PictureOf(TableCodes());
  picture.FirstReading = {"000", "001"};
  picture.SecondReading = {"0000"};
  const CodeTreeColors colors;
  const QSize size(640, 700);
  const QImage image = Painted(picture, size, 1.0, colors);
  const CodeTreeLayout layout = LayOutCodeTree(picture, QRect(QPoint(), size), TestFont());
  std::map<std::string, QRectF> at;
  for (std::size_t i = 0; i < picture.Nodes.size(); ++i)
    at[picture.Nodes[i].Path] = layout.Nodes[i];
  // Inside a box, just right of its left edge, below the ring of a mark.
  auto fill_of = [&](const std::string& path) {
    const QRectF& box = at.at(path);
    return image.pixelColor(
        QPoint(static_cast<int>(box.left() + 4), static_cast<int>(box.bottom() - 4)));
  };
  EXPECT_EQ(fill_of("000"), colors.InnerSymbol);    // SPACE begins N's code
  EXPECT_EQ(fill_of("00101"), colors.InnerSymbol);  // L begins Y's and X's
  EXPECT_EQ(fill_of("000000"), colors.Symbol);      // M, a leaf
  EXPECT_EQ(fill_of("010001"), colors.Symbol);      // #
  auto middle = [&](const std::string& from, const std::string& to) {
    const QPointF m = (at.at(from).center() + at.at(to).center()) / 2;
    return image.pixelColor(m.toPoint());
  };
  EXPECT_EQ(middle("0", "00"), colors.SecondReading);  // on both; the second on top
  EXPECT_EQ(middle("00", "001"), colors.FirstReading);
  EXPECT_NE(middle("0", "01"), colors.FirstReading);
  EXPECT_NE(middle("0", "01"), colors.SecondReading);
}

// Painted for a device pixel ratio of 2, the boxes cover four times the
// pixels, and the picture is drawn at that resolution, not enlarged from 1.
TEST(CodeTreePictureTest, PaintsAtTheFullResolutionOfADevicePixelRatioOfTwo) {
  const CodeTreePicture picture = PictureOf(OptimalCodes());
  const CodeTreeColors colors;
  const QSize size(400, 600);
  const int single = CountOf(Painted(picture, size, 1.0, colors), colors.Symbol);
  const QImage twice = Painted(picture, size, 2.0, colors);
  ASSERT_EQ(twice.size(), size * 2);
  // Four times, and a little more, as the boxes' antialiased rims grow only
  // twice.
  const double ratio = static_cast<double>(CountOf(twice, colors.Symbol)) / single;
  EXPECT_GT(ratio, 3.8);
  EXPECT_LT(ratio, 5.0);
  // Enlarged from a picture at ratio 1, every column would repeat in the
  // next; drawn at ratio 2, the slanted edges and the letters differ.
  int repeated = 0;
  for (int x = 0; x + 1 < twice.width(); x += 2) {
    bool same = true;
    for (int y = 0; y < twice.height() && same; ++y)
      same = twice.pixel(x, y) == twice.pixel(x + 1, y);
    repeated += same ? 1 : 0;
  }
  EXPECT_LT(repeated, twice.width() / 2 * 9 / 10);
}

// Whatever the rectangle, the arrangement places every node of its shape or
// none: the painter never reads a place that was not made. An arrangement
// left without places (as a failed placement would leave it) paints its
// title but no tree, and the tiniest rectangles paint without fault.
TEST(CodeTreePictureTest, AnArrangementPlacesEveryNodeOrNone) {
  const QFont font = TestFont();
  for (const TreeCase& tree : Trees()) {
    SCOPED_TRACE(tree.name);
    const CodeTreePicture picture = PictureOf(tree.codes);
    for (const QRectF area : {QRectF(0, 0, 1, 1), QRectF(0, 0, 3, 2000), QRectF(0, 0, 2000, 3),
                              QRectF(0, 0, 60, 60), QRectF(0, 0, 900, 700)}) {
      const tree_layout::Arrangement a = tree_layout::Arrange(picture, area, font);
      const std::size_t nodes = a.shape.nodes.size();
      const std::size_t places[] = {a.placement.centres.size(), a.placement.boxes.size(),
                                    a.placement.counts.size(), a.placement.bits.size()};
      for (const std::size_t placed : places) {
        EXPECT_EQ(placed, nodes) << area.width() << "x" << area.height();
      }
      QImage image(area.size().toSize(), QImage::Format_RGB32);
      QPainter painter(&image);
      PaintCodeTree(painter, area.toRect(), font, Qt::black, Qt::white, CodeTreeColors(), picture);
    }

    tree_layout::Arrangement unplaced = tree_layout::Arrange(picture, QRectF(0, 0, 400, 600), font);
    unplaced.placement.centres.clear();
    unplaced.placement.boxes.clear();
    unplaced.placement.counts.clear();
    unplaced.placement.bits.clear();
    const CodeTreeColors colors;
    QImage image(400, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      tree_layout::PaintArrangement(painter, unplaced, Qt::black, colors, picture);
    }
    EXPECT_EQ(CountOf(image, colors.Symbol), 0) << "no leaf drawn";
  }
}

}  // namespace
}  // namespace platform
