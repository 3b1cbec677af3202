// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Symbols named as the code table names them ("SPACE" for the space), for
// the evaluation's rows and the code trees' descriptions.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// A symbol as the table labels it; a character outside the table as itself.
std::string SymbolLabel(char symbol);
// The symbols as the table labels them, one space between two: "SPACE #".
std::string SymbolLabels(std::string_view symbols);

}  // namespace ui
