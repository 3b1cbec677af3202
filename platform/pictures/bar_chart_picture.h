// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A bar chart as a picture: its title above, then one bar per category in
// the given order, its label below it and its value text above it, over a
// scale with grid lines; highlighted bars take a second colour. Painted with
// QPainter into any rectangle, so that the chart control and a copy as an
// image draw the same. The chart formats no numbers: the program gives every
// text.
//
// Every text stays readable however narrow the slots get: a label wider than
// its slot stands on one of two staggered rows, where it may take two slots;
// labels or values that even so do not fit are turned a quarter to read
// upwards, as narrow as a line is high. A turned value stands on its bar, and
// the plot leaves room above it for the longest.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <string>
#include <vector>

class QPainter;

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
  std::string Title;  // above the chart, wrapped at its width; empty: none
  QFont TitleFont;
  std::vector<TChartBar> Bars;
  double Maximum = 1.0;  // the value at the top of the plot
  std::vector<TChartTick> Ticks;
  QColor BarColor = Qt::darkBlue;
  QColor HighlightedColor = Qt::red;
};

// A text of the chart where it lands: its box on the picture, and whether
// it is turned to read upwards inside that box. An empty box: not shown.
struct TChartText {
  QRect Box;
  bool Turned = false;
};

// Where the parts of a chart land in a rectangle; by bar of
// BarChartPicture::Bars, in its order.
struct BarChartLayout {
  QRect Title;
  QRect Plot;  // empty: no room for the chart
  QFont LabelFont;
  QFont ValueFont;
  std::vector<QRect> Bars;  // empty for a value of 0
  std::vector<TChartText> Labels;
  std::vector<TChartText> Values;
};

BarChartLayout LayOutBarChart(const QRect& area, const QFont& font, const BarChartPicture& chart);

// Paints `chart` into `area` with `font` for the texts, in `text_color` on
// `background`.
void PaintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background,
                   const BarChartPicture& chart);

}  // namespace platform
