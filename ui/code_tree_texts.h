// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation window's two code trees, as pictures and as text for a
// screen reader: the table's code, whose symbols on inner nodes show why its
// groups need their spaces, with the first ambiguous reading of the block
// form marked on it; and the optimal code for the text, every symbol a leaf.
// Kept apart from the window so that every wording can be checked without one.
#pragma once

#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/pictures/code_tree_picture.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

inline constexpr std::string_view kTableTreeName = "Baum des Codes der Tabelle";
inline constexpr std::string_view kOptimalTreeName = "Baum des optimalen Codes";

struct CodeTreeTexts {
  platform::CodeTreePicture Picture;
  std::string Description;  // every symbol with its code, for a screen reader
};

// The table's code as a tree, all 32 symbols, with the text's counts and
// its block form's first ambiguous reading when there is a text.
CodeTreeTexts TableTreeTexts(const coding::Evaluation& evaluation);
// The optimal code for the text as a tree; only the root while there is
// nothing to evaluate.
CodeTreeTexts OptimalTreeTexts(const coding::Evaluation& evaluation);

}  // namespace ui
