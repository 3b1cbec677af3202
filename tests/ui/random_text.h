// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts the random sequences type or paste into the memos: short texts
// of letters, digits, umlauts, marks, characters the code page lacks and
// line breaks, and long texts at the length limit.
#pragma once

#include <string>

#include "tests/ui/random_numbers.h"

namespace ui::testing {

// Line breaks typed with the Enter key are kept as U+2029 in a typed text.
inline constexpr char16_t kTypedBreak = 0x2029;

// 0 to 40 characters, now and then up to 400; a typed text holds only what
// a key press can produce.
std::u16string RandomText(Random& random, bool typed);

// A text at the length limit, just below or just above it, after cleaning
// or already as it stands.
std::u16string LongText(Random& random);

}  // namespace ui::testing
