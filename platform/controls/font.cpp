#include "platform/controls/font.h"

#include "platform/text/win1252.h"

namespace platform {

TFont WindowFont() { return TFont{"MS Sans Serif", 11, false, false, QColor()}; }

QFont ToQFont(const TFont& font) {
  QFont result(ToQString(font.Name));
  result.setPixelSize(font.PixelHeight);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  return result;
}

void SubstituteWindowFonts() {
  // fontconfig maps the other two names to the Liberation fonts by itself,
  // but "MS Sans Serif" to a wider font; naming all three keeps it uniform.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

}  // namespace platform
