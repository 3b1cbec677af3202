// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a memo gives back for a text typed or pasted into it, worked out
// without Qt: the expectation the random sequences compare a memo's text
// with, kept apart from the window layer's own conversion so that a fault
// there shows as a difference.
#pragma once

#include <string>
#include <string_view>

namespace ui::testing {

// The Windows-1252 text that a memo gives back for `typed`, typed or pasted
// as UTF-16: every line break (CR LF, a lone CR or LF, U+2028, U+2029)
// reads as CR LF, a combining mark composes with the letter before it where
// the code page has the composed letter (e + U+0301 is é), and every other
// character the code page lacks reads as one '?', a surrogate pair included.
std::string MemoTextOf(std::u16string_view typed);

}  // namespace ui::testing
