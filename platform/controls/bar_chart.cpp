// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/bar_chart.h"

#include <QPainter>
#include <utility>

#include "platform/text/win1252.h"

namespace platform {

// Gathers the title, bars, scale and colours in one picture description, which Paint hands to
// PaintBarChart with the control's current font and palette. The setters only schedule a repaint,
// so several in a row can end in one. Qt does not clear an opaque control first, so the picture
// must cover its whole area.
TBarChart::TBarChart(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TBarChart::SetTitle(std::string_view title, const TFont& font) {
  chart_.Title.assign(title);
  chart_.TitleFont = ToQFont(font);
  update();
}

void TBarChart::SetBars(std::vector<TChartBar> bars) {
  chart_.Bars = std::move(bars);
  update();
}

void TBarChart::SetScale(double maximum, std::vector<TChartTick> ticks) {
  // The stored maximum stays above zero: 40.0 is kept, while 0.0, a negative value or NaN becomes
  // 1.0.
  chart_.Maximum = maximum > 0.0 ? maximum : 1.0;
  chart_.Ticks = std::move(ticks);
  update();
}

void TBarChart::SetColors(const QColor& bar, const QColor& highlighted) {
  chart_.BarColor = bar;
  chart_.HighlightedColor = highlighted;
  update();
}

void TBarChart::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TBarChart::Paint(QPainter& painter, const QRect& area) const {
  PaintBarChart(painter, area, font(), palette().color(QPalette::Text),
                palette().color(QPalette::Base), chart_);
}

void TBarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, rect());
}

}  // namespace platform
