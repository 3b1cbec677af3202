// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/bar_chart_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "platform/text/win1252.h"

namespace platform {
namespace {

constexpr int kGap = 4;            // between texts and the plot, in pixels
constexpr int kSmallestFont = 8;   // labels shrink to fit their slot, down to this
constexpr double kBarShare = 0.7;  // of a slot's width

// The font in which every label fits into `slot` pixels.
QFont LabelFont(const QFont& font, const std::vector<TChartBar>& bars, double slot) {
  QFont shrunk = font;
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

void PaintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background,
                   const BarChartPicture& chart) {
  painter.fillRect(area, background);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  const double maximum = chart.Maximum > 0.0 ? chart.Maximum : 1.0;
  int tick_width = 0;
  for (const TChartTick& tick : chart.Ticks) {
    tick_width = std::max(tick_width, metrics.horizontalAdvance(ToQString(tick.Text)));
  }
  const int line = metrics.height();
  const QRect plot(area.left() + tick_width + 2 * kGap, area.top() + line + kGap,
                   area.width() - tick_width - 3 * kGap, area.height() - 2 * line - 3 * kGap);
  if (plot.width() <= 0 || plot.height() <= 0) return;
  const auto y_of = [&](double value) {
    const double share = std::clamp(value / maximum, 0.0, 1.0);
    return plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
  };

  for (const TChartTick& tick : chart.Ticks) {
    const int y = y_of(tick.Value);
    painter.setPen(QColor(208, 208, 208));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(text_color);
    painter.drawText(QRect(area.left(), y - line / 2, tick_width + kGap, line),
                     Qt::AlignRight | Qt::AlignVCenter, ToQString(tick.Text));
  }

  const std::vector<TChartBar>& bars = chart.Bars;
  if (!bars.empty()) {
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(bars.size());
    const int bar_width = std::max(1, static_cast<int>(slot * kBarShare));
    const QFont label_font = LabelFont(font, bars, slot);
    for (std::size_t i = 0; i < bars.size(); ++i) {
      const TChartBar& bar = bars[i];
      const int left = plot.left() + static_cast<int>(slot * static_cast<double>(i));
      const int slot_width =
          plot.left() + static_cast<int>(slot * static_cast<double>(i + 1)) - left;
      const int top = y_of(bar.Value);
      painter.fillRect(left + (slot_width - bar_width) / 2, top, bar_width, plot.bottom() - top + 1,
                       bar.Highlighted ? chart.HighlightedColor : chart.BarColor);
      painter.setPen(text_color);
      painter.setFont(font);
      const QString value = ToQString(bar.ValueText);
      if (!value.isEmpty() && metrics.horizontalAdvance(value) <= slot_width) {
        painter.drawText(QRect(left, top - line - 1, slot_width, line), Qt::AlignCenter, value);
      }
      painter.setFont(label_font);
      // A label wider than its slot even at the smallest letters ("SPACE"
      // beside "E") runs over into its neighbours' free space.
      painter.drawText(QRect(left, plot.bottom() + kGap, slot_width, line),
                       Qt::AlignCenter | Qt::TextDontClip, ToQString(bar.Label));
    }
  }
  painter.setPen(text_color);
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

}  // namespace platform
