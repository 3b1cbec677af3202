// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Translation of a cleaned text into its code string: for every symbol the
// code of its table entry followed by one space, so that each group can be
// read back. The bit count (the number of '0'/'1' characters) is carried
// forward with every position and reported after each one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/function_ref.h"

namespace coding {

// One encoded position, as reported to the progress receiver. CodeString
// views the caller's code string, which the next position appends to and may
// move: it is valid only during the call of the receiver, which copies what
// it keeps.
struct EncodeStep {
  std::string_view CodeString;  // the whole code string so far
  std::uint32_t Length;         // CodeString's length
  std::uint32_t BitCount;       // number of '0'/'1' characters in CodeString
  std::uint32_t Appended;       // characters this position appended (0 or 4..7)
};

using EncodeProgress = FunctionRef<void(const EncodeStep&)>;

// Appends one group per symbol among the first `n` characters of `cleaned`
// (never past its end) to `code_string` and reports after every position,
// also one whose character is outside the alphabet and adds nothing. No
// report when there is nothing to encode.
void EncodeText(std::string_view cleaned, std::uint32_t n, std::string& code_string,
                EncodeProgress progress);

}  // namespace coding
