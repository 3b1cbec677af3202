// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale of the evaluation window's bar chart of shares: a top value and
// grid lines in round steps, so that the bars are easy to read off.
#pragma once

#include <vector>

#include "platform/pictures/bar_chart_picture.h"

namespace ui {

struct ChartScale {
  double Maximum = 0.0;                     // the value at the top of the plot
  std::vector<platform::TChartTick> Ticks;  // from 0 up to Maximum, "20 %" each
};

// At most five steps of 1, 2, 5, 10, 20, 25 or 50 percent (the smallest
// that reaches `largest`, the largest share in percent), or steps of 50
// beyond that; at least one step.
ChartScale ScaleForShares(double largest);

}  // namespace ui
