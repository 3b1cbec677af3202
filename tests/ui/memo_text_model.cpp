// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/memo_text_model.h"

#include <cstddef>

namespace ui::testing {
namespace {

// Windows-1252 bytes 0x80-0x9F by code point; the five unused bytes stand
// for the C1 code points of the same value.
constexpr char16_t kHighHalf[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char Win1252Of(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < 32; ++i) {
    if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The letter a combining mark makes with the letter before it, for the pairs
// the random texts use; 0 where the pair has no Windows-1252 character.
char ComposedWith(char base, char16_t mark) {
  if (base == 'e' && mark == 0x0301) return static_cast<char>(0xE9);  // é
  if (base == 'a' && mark == 0x0308) return static_cast<char>(0xE4);  // ä
  return 0;
}

bool IsCombiningMark(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string MemoTextOf(std::u16string_view typed) {
  std::string text;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t c = typed[i];
    if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) {
      if (c == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n') ++i;
      text += "\r\n";
    } else if (IsCombiningMark(c)) {
      const char composed = text.empty() ? 0 : ComposedWith(text.back(), c);
      if (composed != 0) {
        text.back() = composed;
      } else {
        text += '?';
      }
    } else if (IsHighSurrogate(c) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1])) {
      ++i;
      text += '?';
    } else {
      text += Win1252Of(c);
    }
  }
  return text;
}

}  // namespace ui::testing
