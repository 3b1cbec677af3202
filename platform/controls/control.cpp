// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPalette>
#include <QScrollBar>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// A scroll area's scroll bars would take the colours given to the area (the
// style draws their arrows in its text colour: yellow on grey, white on
// white). They keep the application's palette, every role of it, so that
// they look like any other scroll bar of the platform.
void KeepPlainScrollBars(QWidget& widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
  if (area == nullptr) return;
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    const QPalette application = QApplication::palette(bar);
    QPalette plain;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto color_role = static_cast<QPalette::ColorRole>(role);
        plain.setBrush(group, color_role, application.brush(group, color_role));
      }
    }
    bar->setPalette(plain);
  }
}

}  // namespace

void ApplyFont(QWidget& widget, const TFont& font) {
  widget.setFont(ToQFont(font));
  if (!font.Color.isValid()) return;
  // Active and inactive only: a disabled control keeps the style's grey text.
  QPalette palette = widget.palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(group, role, font.Color);
    }
  }
  widget.setPalette(palette);
  KeepPlainScrollBars(widget);
}

void ApplyColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  KeepPlainScrollBars(widget);
  // A scroll area's viewport fills itself with Base; other widgets need to
  // be told to fill their background at all.
  if (qobject_cast<QAbstractScrollArea*>(&widget) == nullptr) widget.setAutoFillBackground(true);
}

void ApplyAccessibleName(QWidget& widget, std::string_view name) {
  widget.setAccessibleName(ToQString(name));
}

}  // namespace platform
