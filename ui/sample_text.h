// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The German news text that the input memo holds when the window opens, as a
// ready input for the clean command.
#pragma once

#include <string>
#include <vector>

namespace ui {

// 29 lines of Windows-1252 text, 1,666 characters without the line breaks.
const std::vector<std::string>& SampleText();

}  // namespace ui
