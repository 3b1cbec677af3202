// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart as a picture: one bar per category in the given order, its
// label below it and its value text above it, over a scale with grid lines;
// highlighted bars take a second colour. Painted with QPainter into any
// rectangle, so that the chart control and a copy as an image draw the same.
// The chart formats no numbers: the program gives every text.
#pragma once

#include <QColor>
#include <string>
#include <vector>

class QFont;
class QPainter;
class QRect;

namespace platform {

struct TChartBar {
  std::string Label;
  double Value = 0.0;
  std::string ValueText;  // shown above the bar; empty: none
  bool Highlighted = false;
};

struct TChartTick {
  double Value = 0.0;
  std::string Text;
};

struct BarChartPicture {
  std::vector<TChartBar> Bars;
  double Maximum = 1.0;  // the value at the top of the plot
  std::vector<TChartTick> Ticks;
  QColor BarColor = Qt::darkBlue;
  QColor HighlightedColor = Qt::red;
};

// Paints `chart` into `area` with `font` for the texts, in `text_color` on
// `background`.
void PaintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background,
                   const BarChartPicture& chart);

}  // namespace platform
