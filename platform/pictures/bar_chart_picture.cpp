// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/bar_chart_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// Measures a bar chart into rectangles and fonts, then paints it from them. PaintBarChart calls
// LayOutBarChart first and draws what that placed; an empty rectangle means the part is left out.
// The layout works from the outside in: the title and the tick texts take their room, the
// remaining width is divided into slots, the slot width decides letter sizes and turning, and the
// space those texts need fixes the plot's height. Both functions turn a value into a height by the
// same formula, so bars and grid lines share one scale.
constexpr int kGap = 4;            // between texts and the plot, in pixels
constexpr int kTitleMargin = 8;    // around the title
constexpr int kSmallestFont = 8;   // texts shrink to fit their slot, down to this
constexpr int kFlatLabels = 10;    // labels shrink to this before a wide one turns
constexpr int kFlatValuesBy = 2;   // values shrink by this before they all turn
constexpr double kBarShare = 0.7;  // of a slot's width
const QColor kGridColor(208, 208, 208);

// QFont::pixelSize is -1 for a font set in points; its line height then stands in as the size to
// shrink from.
int PixelsOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
}

QFont Sized(const QFont& font, int pixels) {
  QFont sized = font;
  sized.setPixelSize(pixels);
  return sized;
}

// The largest letters from `font`'s own size down to `smallest` at which
// every text is at most `room` wide; 0 where there are none.
int LargestFlat(const QFont& font, const std::vector<QString>& texts, int smallest, int room) {
  // Going down one pixel at a time makes the first fit the largest. With no texts at all the first
  // size tried fits, so a chart without value texts counts as flat.
  for (int pixels = PixelsOf(font); pixels >= smallest; --pixels) {
    const QFontMetrics metrics(Sized(font, pixels));
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; })) {
      return pixels;
    }
  }
  return 0;
}

// The largest letters up to `font`'s own size whose lines, turned, are at
// most `room` wide; 0 where even the smallest are wider.
int LargestTurned(const QFont& font, int room) {
  // Only the line height matters here, because a turned text takes up its length vertically, where
  // the layout reserves a band for it.
  for (int pixels = PixelsOf(font); pixels >= kSmallestFont; --pixels) {
    if (QFontMetrics(Sized(font, pixels)).height() <= room) return pixels;
  }
  return 0;
}

// Where the bars' slots lie across the plot.
struct Slots {
  double width = 0;
  // Rounding each edge down from the exact width, rather than adding up a rounded one, keeps the
  // slots adjoining without drift: 100 pixels for 8 bars give 12.5 each, so edges at 0, 12, 25, 37
  // and widths 12, 13, 12.
  int Left(const QRect& plot, std::size_t i) const {
    return plot.left() + static_cast<int>(width * static_cast<double>(i));
  }
  int Width(const QRect& plot, std::size_t i) const { return Left(plot, i + 1) - Left(plot, i); }
};

// A text of `size` centred in its slot over `bottom`, or turned there.
QRect Above(int slot_left, int slot_width, int bottom, QSize size) {
  // The box ends on the row before `bottom`.
  return QRect(slot_left + (slot_width - size.width()) / 2, bottom - size.height(), size.width(),
               size.height());
}

void DrawText(QPainter& painter, const TChartText& text, const QString& string) {
  if (text.Box.isEmpty()) return;
  if (!text.Turned) {
    painter.drawText(text.Box, Qt::AlignCenter | Qt::TextDontClip, string);
    return;
  }
  painter.save();
  // The origin moves to the box's bottom left corner, and after the quarter turn x runs up and y
  // runs right, hence the swapped width and height. A box 12 wide and 60 high at (100, 200) gets
  // its origin at (100, 260) and a 60 by 12 text area that reaches (112, 200).
  painter.translate(text.Box.left(), text.Box.top() + text.Box.height());
  painter.rotate(-90);
  painter.drawText(QRect(0, 0, text.Box.height(), text.Box.width()),
                   Qt::AlignCenter | Qt::TextDontClip, string);
  painter.restore();
}

}  // namespace

BarChartLayout LayOutBarChart(const QRect& area, const QFont& font, const BarChartPicture& chart) {
  BarChartLayout layout;
  const std::size_t count = chart.Bars.size();
  // Sized before any early return, so that each bar has an entry, if only an empty one.
  layout.Bars.resize(count);
  layout.Labels.resize(count);
  layout.Values.resize(count);
  int top = area.top();
  if (!chart.Title.empty()) {
    const QRect room = area.adjusted(kTitleMargin, kTitleMargin, -kTitleMargin, 0);
    layout.Title = QFontMetrics(chart.TitleFont)
                       .boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                     ToQString(chart.Title));
    top = layout.Title.bottom() + 1 + kTitleMargin;
  }
  const QFontMetrics metrics(font);
  int tick_width = 0;
  for (const TChartTick& tick : chart.Ticks) {
    tick_width = std::max(tick_width, metrics.horizontalAdvance(ToQString(tick.Text)));
  }
  const int line = metrics.height();
  const int plot_left = area.left() + tick_width + 2 * kGap;
  // The three gaps lie left of the tick texts, between them and the plot, and right of the plot.
  const int plot_width = area.width() - tick_width - 3 * kGap;
  if (plot_width <= 0) return layout;

  std::vector<QString> labels;
  std::vector<QString> values;
  for (const TChartBar& bar : chart.Bars) {
    labels.push_back(ToQString(bar.Label));
    // Empty value texts are skipped here, so `values` does not run parallel to the bars and must
    // not be indexed by bar.
    if (!bar.ValueText.empty()) values.push_back(ToQString(bar.ValueText));
  }
  const Slots slot_of{count > 0 ? static_cast<double>(plot_width) / static_cast<double>(count) : 0};
  // Slots are this wide or one pixel wider, so a text that fits here fits in every slot.
  const int narrowest = static_cast<int>(slot_of.width);

  // The labels flat where they all fit; otherwise at letters whose lines
  // fit a slot, each flat where it fits and turned where it does not.
  int label_pixels = LargestFlat(font, labels, kFlatLabels, narrowest);
  // Labels never drop out: where even the smallest turned line is wider than a slot, they keep the
  // smallest size.
  if (label_pixels == 0) label_pixels = std::max(kSmallestFont, LargestTurned(font, narrowest));
  layout.LabelFont = Sized(font, label_pixels);
  const QFontMetrics label_metrics(layout.LabelFont);
  int label_band = label_metrics.height();
  for (const QString& label : labels) {
    const int advance = label_metrics.horizontalAdvance(label);
    // A label too wide for the narrowest slot may be turned, so the band must be as high as that
    // label is long.
    if (advance > narrowest) label_band = std::max(label_band, advance);
  }
  // The values flat where they all fit, all turned otherwise.
  int value_pixels =
      LargestFlat(font, values, std::max(kSmallestFont, PixelsOf(font) - kFlatValuesBy), narrowest);
  // With a 14-pixel font, 12 is the last size tried flat. Turning then starts again from 14, since
  // only the line height has to fit the slot.
  const bool values_turned = value_pixels == 0;
  if (values_turned) value_pixels = LargestTurned(font, narrowest);
  layout.ValueFont = Sized(font, std::max(kSmallestFont, value_pixels));
  const QFontMetrics value_metrics(layout.ValueFont);
  int value_band = line;
  if (values_turned) {
    for (const QString& value : values) {
      value_band = std::max(value_band, value_metrics.horizontalAdvance(value) + 1);
    }
  }

  // Room for the top tick's text, and above the tallest bar for its value.
  const int plot_top = top + std::max(line / 2, value_band) + kGap;
  const int plot_bottom = area.bottom() - label_band - kGap;
  layout.Plot = QRect(plot_left, plot_top, plot_width, plot_bottom - plot_top + 1);
  // The title is already placed, so it still shows when the plot has no room.
  if (layout.Plot.height() <= 0) {
    layout.Plot = QRect();
    return layout;
  }
  const QRect& plot = layout.Plot;
  // A maximum of zero or less would break the division below. PaintBarChart uses the same fallback
  // for its ticks, and the two must stay alike.
  const double maximum = chart.Maximum > 0.0 ? chart.Maximum : 1.0;
  const int bar_width = std::max(1, static_cast<int>(slot_of.width * kBarShare));
  for (std::size_t i = 0; i < count; ++i) {
    const TChartBar& bar = chart.Bars[i];
    const int left = slot_of.Left(plot, i);
    const int width = slot_of.Width(plot, i);
    // Values above the maximum stop at full height and negative ones count as 0. For 25 of 100 in
    // a plot 200 high with its bottom at 299, the bar's top is 299 - 50 = 249.
    const double share = std::clamp(bar.Value / maximum, 0.0, 1.0);
    const int bar_top = plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
    // A positive value too small for a pixel still gets a bar one row high; a value of 0 gets
    // none.
    if (bar_top < plot.bottom() || bar.Value > 0.0) {
      layout.Bars[i] =
          QRect(left + (width - bar_width) / 2, bar_top, bar_width, plot.bottom() - bar_top + 1);
    }
    const QString label = ToQString(bar.Label);
    if (!label.isEmpty()) {
      const int advance = label_metrics.horizontalAdvance(label);
      const bool turned = advance > width;
      const QSize size =
          turned ? QSize(label_metrics.height(), advance) : QSize(width, label_metrics.height());
      // Adding the text's own height puts the top of flat and turned labels alike kGap below the
      // plot's bottom.
      const int below = plot.bottom() + kGap + size.height();
      layout.Labels[i] = {Above(left, width, below, size), turned};
    }
    const QString value = ToQString(bar.ValueText);
    // Unlike labels, values are left out when no turned size fits, as they would run into each
    // other.
    if (!value.isEmpty() && value_pixels > 0) {
      const int advance = value_metrics.horizontalAdvance(value);
      const QSize size = values_turned ? QSize(value_metrics.height(), advance)
                                       : QSize(width, value_metrics.height());
      layout.Values[i] = {Above(left, width, bar_top - 1, size), values_turned};
    }
  }
  return layout;
}

void PaintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const QColor& text_color, const QColor& background,
                   const BarChartPicture& chart) {
  painter.fillRect(area, background);
  const BarChartLayout layout = LayOutBarChart(area, font, chart);
  painter.setPen(text_color);
  if (!layout.Title.isEmpty()) {
    painter.setFont(chart.TitleFont);
    painter.drawText(layout.Title, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     ToQString(chart.Title));
  }
  if (layout.Plot.isEmpty()) return;
  const QRect& plot = layout.Plot;
  painter.setFont(font);
  const double maximum = chart.Maximum > 0.0 ? chart.Maximum : 1.0;
  const int line = QFontMetrics(font).height();
  const int tick_right = plot.left() - kGap;
  for (const TChartTick& tick : chart.Ticks) {
    const double share = std::clamp(tick.Value / maximum, 0.0, 1.0);
    // The same rounding as for the bars' tops, so a bar whose value equals a tick ends on its grid
    // line.
    const int y = plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
    painter.setPen(kGridColor);
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(text_color);
    painter.drawText(QRect(area.left(), y - line / 2, tick_right - area.left(), line),
                     Qt::AlignRight | Qt::AlignVCenter, ToQString(tick.Text));
  }
  // The bars come after the grid lines and so cover them.
  for (std::size_t i = 0; i < chart.Bars.size(); ++i) {
    const TChartBar& bar = chart.Bars[i];
    if (!layout.Bars[i].isEmpty()) {
      painter.fillRect(layout.Bars[i], bar.Highlighted ? chart.HighlightedColor : chart.BarColor);
    }
    painter.setPen(text_color);
    painter.setFont(layout.ValueFont);
    DrawText(painter, layout.Values[i], ToQString(bar.ValueText));
    painter.setFont(layout.LabelFont);
    DrawText(painter, layout.Labels[i], ToQString(bar.Label));
  }
  painter.setPen(text_color);
  // Drawn last because the bars also fill the plot's bottom row and would interrupt the base line.
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

}  // namespace platform
