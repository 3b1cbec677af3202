// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the main window's buttons that other texts quote, so that
// a caption and every sentence naming it read the same and one grep finds
// them all. The odd spelling "bereigen" is the button's own and meant.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

inline constexpr std::string_view kCleanButtonCaption = "Eingabetext bereigen";
inline constexpr std::string_view kGenerateButtonCaption = "Codesatz generieren";

// A caption as a sentence quotes it: „caption“.
inline std::string Quoted(std::string_view caption) {
  return std::string("„"_win1252).append(caption).append("“"_win1252);
}

}  // namespace ui
