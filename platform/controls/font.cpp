// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/font.h"

#include "platform/text/win1252.h"

namespace platform {

// Describes the window's font and turns descriptions into Qt fonts; the colour is left out there,
// as a QFont holds none, and ApplyFont sets it.
TFont WindowFont() { return TFont{std::string(kMsSansSerif), 11, false, false, QColor()}; }

QFont ToQFont(const TFont& font) {
  QFont result(ToQString(font.Name));
  result.setPixelSize(font.PixelHeight);
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  return result;
}

}  // namespace platform
