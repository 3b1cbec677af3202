// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The data the commands hand on to each other. It lives in the window's
// module from the program's start to its end, apart from the form, so that
// it exists before the window is created and after it is gone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/coding.h"

namespace ui {

struct CodingState {
  std::string CleanedText;              // the result of the last cleaning
  std::string CodeString;               // the grouped output of the last generation
  std::uint32_t CurrentLength = 0;      // the length the last command measured
  std::uint32_t BitCount = 0;           // the number of bits in CodeString
  coding::SymbolCounts SymbolCounts{};  // added to by every cleaning
};

// The module's state, used by the program's one window.
CodingState& ModuleCodingState();

}  // namespace ui
