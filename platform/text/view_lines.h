// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines a text view (controls/text_view.h) shows its text in, decided by
// the view itself instead of by Qt's layout. Qt lays out a paragraph as a
// whole: in a paragraph of 458,738 characters (the longest code string) a
// change of one character costs 50 to 70 ms before anything is painted.
// With lines of its own, each a paragraph of the view's document, a change
// costs only the lines it touches.
//
// The rule is word wrap for a font whose characters are all equally wide:
// a line holds at most `columns` characters and breaks after the last space
// that fits, the spaces after it hanging at its end as Qt lets them hang;
// a run without a space longer than a line is broken at the line's end.
// CR LF, a lone CR and a lone LF end a paragraph; they belong to no line.
//
// Plain C++ without Qt, so that the rule is tested on its own.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// One line: the characters [Start, Start + Length) of the text.
struct ViewLine {
  std::size_t Start;
  std::size_t Length;

  bool operator==(const ViewLine&) const = default;
};

// The lines of `text` (Windows-1252) at `columns` characters per line (at
// least 1). An empty paragraph, also the empty text and the one after a
// final line break, is one empty line.
std::vector<ViewLine> BreakIntoLines(std::string_view text, std::size_t columns);

}  // namespace platform
