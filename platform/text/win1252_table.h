// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1252's one table and the two look-ups over it, shared by the
// run-time conversion (win1252.h) and the literals converted while compiling
// (win1252_literal.h), so that both give the same bytes. 0x80-0x9F map as
// Windows maps them; the rest of the code page is Latin-1. Standard C++ only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace platform {

// The code points of 0x80-0x9F. Windows leaves five of these bytes
// unassigned and maps them to the C1 control with the same number (U+0081,
// U+008D, U+008F, U+0090, U+009D), so they round-trip like the rest.
inline constexpr std::array<char16_t, 32> kWin1252HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point of one Windows-1252 byte.
constexpr char16_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kWin1252HighControls[byte - 0x80u];
  return byte;
}

// The Windows-1252 byte of `code_point`, or nullopt when the code page has
// none.
constexpr std::optional<unsigned char> ByteOf(char16_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<unsigned char>(code_point);
  }
  for (std::size_t i = 0; i < kWin1252HighControls.size(); ++i) {
    if (kWin1252HighControls[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace platform
