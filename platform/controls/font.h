// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the window names, as the form describes them (family, height in
// pixels, bold, italic, colour), and how those names find installed fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <string>
#include <string_view>

namespace platform {

// The three faces the windows name; SubstituteWindowFonts makes them find a font.
inline constexpr std::string_view kMsSansSerif = "MS Sans Serif";
inline constexpr std::string_view kCourierNew = "Courier New";
inline constexpr std::string_view kTimesNewRoman = "Times New Roman";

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

// Makes the three family names the window uses find a font, for the whole
// application: the metric-compatible Liberation fonts stand in for a face the
// system lacks. Built per window system: font_substitution_fontconfig.cpp,
// font_substitution_windows.cpp.
void SubstituteWindowFonts();

}  // namespace platform
