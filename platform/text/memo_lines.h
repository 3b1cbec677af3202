// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a memo's long paragraph, told in advance for the texts whose
// line breaks are plain, so that the memo can hold such a paragraph as one
// document paragraph per line (controls/memo.h): Qt then lays out only the
// lines that are seen, instead of the whole paragraph at once.
//
// The memos' font has characters all equally wide (Courier New), so a line
// holds a number of columns. A text breaks plainly when Qt's layout breaks
// it only
//  - after a run of spaces, which hangs at the end of its line however long
//    it is, and after a hyphen that a letter or '#' follows (word wrap);
//  - and, where a word is longer than a line, at the line's edge: such a
//    word starts a line of its own (word wrap) or goes on where the line
//    before ended (breaking anywhere, which the memo chooses only for a text
//    without spaces here).
// These are the break rules of the characters listed below, in a text that
// does not start with a space and does not hold both digits and the marks
// . , : (a mark before a digit may end a line or not, depending on the
// characters around them). Other characters (other marks, letters outside
// ASCII, tabs) follow rules of their own. A text that is not plain is laid
// out by Qt as it stands.
//
// Plain C++ without Qt, so that the rule is tested on its own; the memo's
// tests hold it against Qt's own layout.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/view_lines.h"

namespace platform {

// The shortest text that a memo holds line by line; Qt lays out a shorter
// paragraph in well under a millisecond.
inline constexpr std::size_t kShortestLinedText = 8192;

// True when `text` (Windows-1252) is one paragraph, no line break in it,
// of letters A-Z and a-z, digits, spaces and the marks . , : # -, as said
// above, and so breaks plainly in the wrap mode given (word_wrap as
// memo_wrap.h decides it); breaking anywhere is plain only without spaces.
bool BreaksPlainly(std::string_view text, bool word_wrap);

// The lines of `text`, which breaks plainly, at `columns` characters per
// line (at least 1); the spaces at a line's end belong to it.
std::vector<ViewLine> MemoLines(std::string_view text, std::size_t columns, bool word_wrap);

}  // namespace platform
