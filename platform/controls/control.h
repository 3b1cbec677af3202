// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What every control of the window layer shares: a position in pixels inside
// its container, an optional font of its own, colours, the enabled state and
// an accessible name. TControl<W> is a thin layer over one Qt widget class.
#pragma once

#include <QColor>
#include <QWidget>
#include <string_view>

#include "platform/controls/font.h"

namespace platform {

// Shared implementations behind TControl, for any widget.
void ApplyFont(QWidget& widget, const TFont& font);
void ApplyColor(QWidget& widget, const QColor& color);
void ApplyAccessibleName(QWidget& widget, std::string_view name);

template <class Widget>
class TControl : public Widget {
 public:
  explicit TControl(QWidget* parent) : Widget(parent) {}

  void SetBounds(int left, int top, int width, int height) {
    this->setGeometry(left, top, width, height);
  }
  bool Enabled() const { return this->isEnabled(); }
  void SetEnabled(bool enabled) { this->setEnabled(enabled); }

  // A font of the control's own, with its text colour.
  void SetFont(const TFont& font) { ApplyFont(*this, font); }
  // The background colour (for memos the text area).
  void SetColor(const QColor& color) { ApplyColor(*this, color); }
  // The name a screen reader announces, in German.
  void SetAccessibleName(std::string_view name) { ApplyAccessibleName(*this, name); }
};

}  // namespace platform
