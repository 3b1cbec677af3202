// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled only by the CTest tests Win1252Literal* (see CMakeLists.txt here),
// never linked: with one TAVIK_LITERAL_* defined, the literal below holds
// something that Windows-1252 cannot, and the build must stop with the
// compiler naming why (NotInWindows1252 or MalformedUtf8). With none defined
// the file compiles, which shows that the command itself works.
#include <string_view>

#include "platform/text/win1252_literal.h"

using platform::operator""_win1252;

#if defined(TAVIK_LITERAL_OUTSIDE)
constexpr std::string_view kText = "π"_win1252;
#elif defined(TAVIK_LITERAL_BEYOND_BMP)
constexpr std::string_view kText = "a😀"_win1252;
#elif defined(TAVIK_LITERAL_C1_CONTROL)  // 0x80 is the euro sign, not U+0080
constexpr std::string_view kText = "\u0080"_win1252;
#elif defined(TAVIK_LITERAL_HEX_ESCAPE)  // a Windows-1252 byte, not UTF-8
constexpr std::string_view kText =
    "zur\xFC"
    "ck"_win1252;
#elif defined(TAVIK_LITERAL_CUT_OFF)     // the first byte of "ä" alone
constexpr std::string_view kText = "\xC3"_win1252;
#elif defined(TAVIK_LITERAL_OVERLONG)    // '/' in two bytes
constexpr std::string_view kText = "\xC0\xAF"_win1252;
#elif defined(TAVIK_LITERAL_SURROGATE)   // U+D800 in three bytes
constexpr std::string_view kText = "\xED\xA0\x80"_win1252;
#else
constexpr std::string_view kText = "Grüße"_win1252;
#endif

static_assert(!kText.empty());
