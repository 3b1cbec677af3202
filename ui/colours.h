// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the program's windows, named once: the main window's form
// rows (main_form_layout.h) and the second windows' look
// (second_window_look.h) both take theirs from here.
#pragma once

#include <QColor>

namespace ui {

struct Rgb {
  int red;
  int green;
  int blue;
};

inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kLightRed{255, 64, 64};
inline constexpr Rgb kBrightGreen{0, 200, 0};

inline QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace ui
