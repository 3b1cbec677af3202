// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// German number texts for the evaluation window: a decimal comma and no
// thousands separator, so that they read as the main window's numbers do
// (the figure "Bits" is the main window's "Anzahl der Ausgabe-Bits").
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// `value` with `decimals` places and a decimal comma ("4,31"); a value that
// rounds to zero shows without its sign ("0,0", never "-0,0").
std::string GermanDecimal(double value, int decimals);
// A whole number without separators ("7842").
std::string GermanInteger(std::uint64_t value);

}  // namespace ui
