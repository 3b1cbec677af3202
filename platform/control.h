// What every control of the window layer shares: a position in pixels inside
// its container, an optional font of its own, colours, the enabled state and
// an accessible name. TControl<W> is a thin layer over one Qt widget class.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <string>
#include <string_view>

namespace platform {

struct TFont {
  std::string Name;      // family as the form names it ("Courier New", ...)
  int PixelHeight = 11;  // character height in pixels (8 pt at 96 dpi = 11)
  bool Bold = false;
  bool Italic = false;
  QColor Color = QColor();  // invalid: the system's window-text colour
};

// The window's own font: "MS Sans Serif", 11 pixels, regular.
TFont WindowFont();
QFont ToQFont(const TFont& font);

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
