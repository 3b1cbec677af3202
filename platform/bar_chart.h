// TBarChart: a bar chart painted with QPainter: one bar per category in the
// given order, its label below it and its value text above it, over a scale
// with grid lines. Highlighted bars take a second colour. The chart does not
// format numbers: the program gives every text, and describes the chart to
// screen readers through the accessible description.
#pragma once

#include <QColor>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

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

class TBarChart : public TControl<QWidget> {
 public:
  explicit TBarChart(QWidget* parent);

  const std::vector<TChartBar>& Bars() const { return bars_; }
  void SetBars(std::vector<TChartBar> bars);
  // The value at the top of the plot, and the grid lines with their texts.
  void SetScale(double maximum, std::vector<TChartTick> ticks);
  void SetColors(const QColor& bar, const QColor& highlighted);
  void SetAccessibleDescription(std::string_view description);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<TChartBar> bars_;
  double maximum_ = 1.0;
  std::vector<TChartTick> ticks_;
  QColor bar_color_ = Qt::darkBlue;
  QColor highlighted_color_ = Qt::red;
};

}  // namespace platform
