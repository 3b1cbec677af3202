// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TBarChart: the control that shows a bar chart (pictures/bar_chart_picture.h)
// with its title filling its area, on the control's base colour in its font. The program
// gives every text, and describes the chart to screen readers through the
// accessible description.
#pragma once

#include <QColor>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/font.h"
#include "platform/pictures/bar_chart_picture.h"

class QPainter;
class QRect;

namespace platform {

class TBarChart : public TControl<QWidget> {
 public:
  explicit TBarChart(QWidget* parent);

  // The title above the chart, in its own font.
  void SetTitle(std::string_view title, const TFont& font);
  void SetBars(std::vector<TChartBar> bars);
  // The value at the top of the plot, and the grid lines with their texts.
  void SetScale(double maximum, std::vector<TChartTick> ticks);
  void SetColors(const QColor& bar, const QColor& highlighted);
  void SetAccessibleDescription(std::string_view description);
  // Paints the chart into `area`, as the control shows it, for a copy.
  void Paint(QPainter& painter, const QRect& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BarChartPicture chart_;
};

}  // namespace platform
