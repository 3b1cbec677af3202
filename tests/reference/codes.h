// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbols' bit codes from the rule the code table is built by, and a
// text's code string from them: ranks 1-2 get 3 bits, ranks 3-6 four, 7-14
// five and 15-32 six, and within one length the codes count up from zero
// (space 000, E 001, N 0000, ..., # 010001).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reference {

// The code of rank `rank`; empty outside 1 to 32.
std::string_view CodeOfRank(std::size_t rank);
// The code of the symbol `c`; empty for a character outside the alphabet.
std::string_view CodeOf(char c);
// True when `group` is the code of some symbol.
bool IsCode(std::string_view group);

// The code string of the first `n` characters of `text`: each symbol's code
// followed by one space; other characters add nothing.
std::string Encode(std::string_view text, std::size_t n);

}  // namespace reference
