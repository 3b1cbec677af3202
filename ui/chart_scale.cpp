// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chart_scale.h"

#include <algorithm>
#include <cmath>

#include "ui/german_number.h"

namespace ui {

// Tries the round steps from small to large and takes the first that spans `largest` in five: 23
// gives step 5 and top 25, 0 gives step 1 and top 1, 260 keeps 50 and reaches 300.
ChartScale ScaleForShares(double largest) {
  constexpr double kSteps[] = {1, 2, 5, 10, 20, 25, 50};
  double step = 50;
  for (const double candidate : kSteps) {
    if (std::ceil(largest / candidate) <= 5) {
      step = candidate;
      break;
    }
  }
  ChartScale scale;
  scale.Maximum = std::max(step, std::ceil(largest / step) * step);
  for (double value = 0; value <= scale.Maximum; value += step) {
    scale.Ticks.push_back({value, GermanDecimal(value, 0) + " %"});
  }
  return scale;
}

}  // namespace ui
