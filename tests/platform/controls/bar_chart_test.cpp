// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted bar chart: bars in their order, heights in proportion to the
// values on the given scale, the highlight colour where asked, nothing for a
// zero value; and every text readable and apart however narrow the slots.
#include "platform/controls/bar_chart.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

struct PaintedBar {
  QColor color;
  int left = 0;
  int height = 0;  // in the bar's middle column
};

// The runs of columns that hold bar colours, from the left.
std::vector<PaintedBar> FindBars(const QImage& image, const QColor& bar, const QColor& marked) {
  std::vector<PaintedBar> bars;
  bool inside = false;
  for (int x = 0; x < image.width(); ++x) {
    int height = 0;
    QColor color;
    for (int y = 0; y < image.height(); ++y) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == bar || pixel == marked) {
        ++height;
        color = pixel;
      }
    }
    if (height > 0 && !inside) bars.push_back({color, x, 0});
    if (height > 0) bars.back().height = std::max(bars.back().height, height);
    inside = height > 0;
  }
  return bars;
}

TEST(BarChartTest, BarsStandInOrderWithHeightsInProportionAndTheirColours) {
  const QColor navy(0, 0, 128);
  const QColor red(255, 0, 0);
  TBarChart chart(nullptr);
  chart.resize(400, 220);
  chart.SetFont(TFont{"MS Sans Serif", 12});
  chart.SetColors(navy, red);
  chart.SetScale(20.0, {{0.0, "0 %"}, {10.0, "10 %"}, {20.0, "20 %"}});
  chart.SetBars({{"A", 20.0, "20", false},
                 {"B", 10.0, "10", true},
                 {"C", 0.0, "", false},
                 {"D", 5.0, "5", false}});
  const std::vector<PaintedBar> bars = FindBars(chart.grab().toImage(), navy, red);

  ASSERT_EQ(bars.size(), 3U);  // C has no bar
  EXPECT_EQ(bars[0].color, navy);
  EXPECT_EQ(bars[1].color, red);
  EXPECT_EQ(bars[2].color, navy);
  EXPECT_LT(bars[0].left, bars[1].left);
  EXPECT_LT(bars[1].left, bars[2].left);
  // Equal slots: D stands two slots right of B, as C's empty slot lies between.
  EXPECT_NEAR(bars[2].left - bars[1].left, 2 * (bars[1].left - bars[0].left), 2);
  EXPECT_NEAR(bars[0].height, 2 * bars[1].height, 2);
  EXPECT_NEAR(bars[1].height, 2 * bars[2].height, 2);
  EXPECT_GT(bars[2].height, 10);
}

// The thirty-two symbols of the code table with shares as a German text
// has them: SPACE and E far above the rest, many near zero.
BarChartPicture GermanShares() {
  const char* labels[] = {"SPACE", "E", "N", "I", "S", "R", "A", "T", "D", "H", "U",
                          "L",     "C", "G", "M", "O", "B", "W", "F", "K", "Z", "P",
                          "V",     "J", "Y", "X", ".", ",", "Q", "-", ":", "#"};
  const double shares[] = {25.8, 13.6, 7.9, 6.1, 5.6, 5.5, 5.0, 4.9, 3.9, 3.6, 3.2,
                           2.8,  2.4,  2.3, 2.0, 1.9, 1.5, 1.4, 1.2, 1.0, 0.9, 0.6,
                           0.5,  0.2,  0.1, 0.1, 0.9, 0.7, 0.0, 0.2, 0.1, 0.0};
  BarChartPicture chart;
  chart.Title = "Anteile in Prozent";
  chart.TitleFont = ToQFont(TFont{"MS Sans Serif", 14});
  chart.Maximum = 30.0;
  chart.Ticks = {{0.0, "0 %"}, {10.0, "10 %"}, {20.0, "20 %"}, {30.0, "30 %"}};
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    std::string value = std::to_string(static_cast<int>(shares[i])) + "," +
                        std::to_string(static_cast<int>(shares[i] * 10 + 0.5) % 10);
    chart.Bars.push_back({labels[i], shares[i], value, false});
  }
  return chart;
}

// However narrow the chart, every label and every value is shown, whole,
// inside the picture, clear of every other text and of the bars; the
// tallest bars have their values above them. The sizes: the evaluation
// window's chart at its smallest and default sizes, and the copied image.
TEST(BarChartTest, EveryLabelAndValueStaysReadableAndApart) {
  const BarChartPicture chart = GermanShares();
  const QFont font = ToQFont(TFont{"MS Sans Serif", 12});
  for (const QSize size : {QSize(430, 250), QSize(590, 480), QSize(1200, 450)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const QRect area(QPoint(0, 0), size);
    const BarChartLayout layout = LayOutBarChart(area, font, chart);
    ASSERT_FALSE(layout.Plot.isEmpty());
    EXPECT_GE(layout.LabelFont.pixelSize(), 10);
    EXPECT_GE(layout.ValueFont.pixelSize(), 8);
    EXPECT_TRUE(area.contains(layout.Title));
    std::vector<QRect> texts = {layout.Title};
    for (std::size_t i = 0; i < chart.Bars.size(); ++i) {
      SCOPED_TRACE(chart.Bars[i].Label);
      for (const TChartText* text : {&layout.Labels[i], &layout.Values[i]}) {
        ASSERT_FALSE(text->Box.isEmpty());
        EXPECT_TRUE(area.contains(text->Box));
        texts.push_back(text->Box);
      }
      // The text's own extent fits its box, turned or flat.
      const QFontMetrics value(layout.ValueFont);
      const QString value_text = QString::fromStdString(chart.Bars[i].ValueText);
      const QRect box = layout.Values[i].Box;
      EXPECT_GE(layout.Values[i].Turned ? box.height() : box.width(),
                value.horizontalAdvance(value_text));
      EXPECT_LT(box.bottom(),
                layout.Bars[i].isEmpty() ? layout.Plot.bottom() + 1 : layout.Bars[i].top());
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        EXPECT_FALSE(texts[a].intersects(texts[b])) << a << " and " << b;
      }
      for (const QRect& bar : layout.Bars) EXPECT_FALSE(texts[a].intersects(bar)) << a;
    }
  }
}

}  // namespace
}  // namespace platform
