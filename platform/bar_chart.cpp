/*
 * Paints a bar chart from stored bars, ticks and colours. The setters for these only store and
 * call update(), so several calls in a row end in one repaint. paintEvent works from back to
 * front: background, grid lines, bars with their texts, base line. Ticks and bars go through the
 * same value-to-pixel mapping, so both follow maximum_.
 */
#include "platform/bar_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/win1252.h"

namespace platform {
namespace {

constexpr int kGap = 4;            // between texts and the plot, in pixels
constexpr int kSmallestFont = 8;   // labels shrink to fit their slot, down to this
constexpr double kBarShare = 0.7;  // of a slot's width

// The font in which every label fits into `slot` pixels.
QFont LabelFont(const QFont& font, const std::vector<TChartBar>& bars, double slot) {
  QFont shrunk = font;
  // A font set in points reports a pixelSize of -1; the search then starts from its line height.
  // The loop stops at kSmallestFont without measuring, so that size is used even if a label is
  // wider than the slot.
  int pixels = shrunk.pixelSize() > 0 ? shrunk.pixelSize() : QFontMetrics(shrunk).height();
  for (; pixels > kSmallestFont; --pixels) {
    shrunk.setPixelSize(pixels);
    const QFontMetrics metrics(shrunk);
    const bool fits = std::all_of(bars.begin(), bars.end(), [&](const TChartBar& bar) {
      return metrics.horizontalAdvance(ToQString(bar.Label)) <= slot;
    });
    if (fits) break;
  }
  shrunk.setPixelSize(pixels);
  return shrunk;
}

}  // namespace

// Qt does not clear the widget before an opaque paint, so paintEvent must fill the whole rectangle
// before it can return early.
TBarChart::TBarChart(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TBarChart::SetBars(std::vector<TChartBar> bars) {
  bars_ = std::move(bars);
  update();
}

void TBarChart::SetScale(double maximum, std::vector<TChartTick> ticks) {
  // y_of divides by maximum_, so zero, negative and NaN maxima become 1.
  maximum_ = maximum > 0.0 ? maximum : 1.0;
  ticks_ = std::move(ticks);
  update();
}

void TBarChart::SetColors(const QColor& bar, const QColor& highlighted) {
  bar_color_ = bar;
  highlighted_color_ = highlighted;
  update();
}

void TBarChart::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TBarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QFontMetrics metrics = fontMetrics();
  int tick_width = 0;
  for (const TChartTick& tick : ticks_) {
    tick_width = std::max(tick_width, metrics.horizontalAdvance(ToQString(tick.Text)));
  }
  const int line = metrics.height();
  const QRect plot(tick_width + 2 * kGap, line + kGap, width() - tick_width - 3 * kGap,
                   height() - 2 * line - 3 * kGap);
  if (plot.width() <= 0 || plot.height() <= 0) return;
  const auto y_of = [&](double value) {
    // Values outside the scale are drawn at its ends. In a plot 160 high with bottom() 177, half
    // the maximum lands on 177 - 80 = 97.
    const double share = std::clamp(value / maximum_, 0.0, 1.0);
    return plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
  };

  const QColor text_color = palette().color(QPalette::Text);
  for (const TChartTick& tick : ticks_) {
    const int y = y_of(tick.Value);
    painter.setPen(QColor(208, 208, 208));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(text_color);
    painter.drawText(QRect(0, y - line / 2, tick_width + kGap, line),
                     Qt::AlignRight | Qt::AlignVCenter, ToQString(tick.Text));
  }

  if (!bars_.empty()) {
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(bars_.size());
    const int bar_width = std::max(1, static_cast<int>(slot * kBarShare));
    const QFont label_font = LabelFont(font(), bars_, slot);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
      const TChartBar& bar = bars_[i];
      const int left = plot.left() + static_cast<int>(slot * static_cast<double>(i));
      // Both edges are truncated from the exact slot, so rounding never adds up and the slots
      // leave no gaps: 4 bars on 270 pixels (slot 67.5) start at 0, 67, 135 and 202.
      const int slot_width =
          plot.left() + static_cast<int>(slot * static_cast<double>(i + 1)) - left;
      const int top = y_of(bar.Value);
      painter.fillRect(left + (slot_width - bar_width) / 2, top, bar_width, plot.bottom() - top + 1,
                       bar.Highlighted ? highlighted_color_ : bar_color_);
      painter.setPen(text_color);
      // The previous bar left label_font set, while the width check below measures with the
      // control's own font.
      painter.setFont(font());
      const QString value = ToQString(bar.ValueText);
      if (!value.isEmpty() && metrics.horizontalAdvance(value) <= slot_width) {
        painter.drawText(QRect(left, top - line - 1, slot_width, line), Qt::AlignCenter, value);
      }
      painter.setFont(label_font);
      painter.drawText(QRect(left, plot.bottom() + kGap, slot_width, line), Qt::AlignCenter,
                       ToQString(bar.Label));
    }
  }
  // Drawn last, so that it covers the one-pixel row that even a zero bar fills.
  painter.setPen(text_color);
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

}  // namespace platform
