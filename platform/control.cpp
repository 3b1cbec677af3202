#include "platform/control.h"

#include <QAbstractScrollArea>
#include <QPalette>

#include "platform/win1252.h"

namespace platform {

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
}

void ApplyColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  // A scroll area's viewport fills itself with Base; other widgets need to
  // be told to fill their background at all.
  if (qobject_cast<QAbstractScrollArea*>(&widget) == nullptr) widget.setAutoFillBackground(true);
}

void ApplyAccessibleName(QWidget& widget, std::string_view name) {
  widget.setAccessibleName(ToQString(name));
}

}  // namespace platform
