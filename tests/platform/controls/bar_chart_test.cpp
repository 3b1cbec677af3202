// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted bar chart: bars in their order, heights in proportion to the
// values on the given scale, the highlight colour where asked, nothing for a
// zero value.
#include "platform/controls/bar_chart.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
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

// Thirty-two bars in a narrow chart: "SPACE" is wider than its slot even at
// the smallest letters and runs over into its neighbours' room (here without
// labels of their own) instead of being cut to "PAC".
TEST(BarChartTest, ALabelWiderThanItsSlotIsShownWhole) {
  TBarChart chart(nullptr);
  chart.resize(360, 160);
  chart.SetFont(TFont{"MS Sans Serif", 12});
  chart.SetScale(10.0, {{0.0, "0 %"}, {10.0, "10 %"}});
  std::vector<TChartBar> bars(32, TChartBar{"", 1.0, "", false});
  bars[0].Label = "SPACE";
  chart.SetBars(bars);
  const QImage image = chart.grab().toImage();
  // The label row lies below the plot's bottom line; its only pixels darker
  // than the light background are the label's (antialiased letters of 8
  // pixels, as Windows draws them, have few fully dark pixels).
  int left = image.width();
  int right = -1;
  for (int y = image.height() - 14; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 192) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  QFont smallest = chart.font();
  smallest.setPixelSize(8);
  EXPECT_GE(right - left + 1,
            QFontMetrics(smallest).horizontalAdvance(QStringLiteral("SPACE")) - 2);
}

}  // namespace
}  // namespace platform
