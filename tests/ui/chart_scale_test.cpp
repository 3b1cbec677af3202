// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's scale: the smallest round step that reaches the largest share
// in at most five steps, a grid line at every step up to the top included.
#include "ui/chart_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

TEST(ChartScaleTest, SmallestRoundStepReachingTheLargestShareInFiveSteps) {
  const struct {
    double largest;
    double maximum;
    std::vector<std::string> ticks;
  } cases[] = {
      {0.0, 1, {"0 %", "1 %"}},  // nothing to show: still one step
      {4.5, 5, {"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"}},
      {5.0, 5, {"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"}},  // five steps exactly
      {5.01, 6, {"0 %", "2 %", "4 %", "6 %"}},
      {100.0 / 3.0, 40, {"0 %", "10 %", "20 %", "30 %", "40 %"}},
      {100.0, 100, {"0 %", "20 %", "40 %", "60 %", "80 %", "100 %"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largest);
    const ChartScale scale = ScaleForShares(c.largest);
    EXPECT_EQ(scale.Maximum, c.maximum);
    std::vector<std::string> ticks;
    for (const platform::TChartTick& tick : scale.Ticks) ticks.push_back(tick.Text);
    EXPECT_EQ(ticks, c.ticks);
    ASSERT_FALSE(scale.Ticks.empty());
    EXPECT_EQ(scale.Ticks.front().Value, 0.0);
    EXPECT_EQ(scale.Ticks.back().Value, c.maximum);
  }
}

}  // namespace
}  // namespace ui
