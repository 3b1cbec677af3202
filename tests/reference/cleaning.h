// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the cleaning makes of a Windows-1252 text, by the rule the program
// promises its users: a-z upper-cased, a digit its German number word (one
// digit at a time: "14" is EINSVIER), an umlaut or ß two capitals, the 32
// symbols kept and every other character dropped. A line break (CR LF) is
// dropped like any other character, so it leaves no space behind. Also how
// long the text gets on the way, which the length limit counts: the
// cleaning works from the front, so a digit written out early lengthens
// every later working text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

// The longest text, and working text, that the window cleans.
inline constexpr std::uint64_t kLengthLimit = 65534;

// What the character `c` becomes in the cleaned text; empty when dropped.
std::string_view CleanedFormOf(char c);
// True for the characters written out as a word of two or more letters.
bool IsWrittenOut(char c);
// The cleaned text.
std::string Clean(std::string_view input);

// The longest working text of the cleaning: after each input position, the
// characters up to it cleaned and the rest as it came in. 0 for the empty
// input; the input itself does not count.
std::uint64_t LargestWorkingLength(std::string_view input);
// True when neither the input nor any working text is longer than the limit.
bool FitsLengthLimit(std::string_view input);

}  // namespace reference
