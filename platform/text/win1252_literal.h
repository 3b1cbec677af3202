// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts written as they read: "Alles zurückgesetzt"_win1252
// is the Windows-1252 bytes of the UTF-8 source text, converted while
// compiling by the same table as the run-time conversion (win1252_table.h).
// A character that Windows-1252 cannot hold, and source bytes that are not
// UTF-8 (such as a "\xFC" escape inside the literal), stop the build: the
// compiler reports a call to NotInWindows1252 or MalformedUtf8 in a constant
// expression. So a typo never becomes a wrong byte at run time.
// Standard C++ only. (Clang 14 can crash while it prints a note about such a
// literal inside a constant-evaluated initialiser, a bug of that compiler
// fixed in later ones; the program and its tests are built with GCC.)
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/win1252_table.h"

namespace platform {

// A converted literal: a view of static, NUL-terminated bytes that converts
// to std::string_view and std::string where the program takes its text.
class Win1252Literal {
 public:
  constexpr explicit Win1252Literal(std::string_view bytes) : bytes_(bytes) {}

  constexpr operator std::string_view() const { return bytes_; }
  operator std::string() const { return std::string(bytes_); }

  friend constexpr bool operator==(Win1252Literal left, std::string_view right) {
    return left.bytes_ == right;
  }
  friend constexpr bool operator==(Win1252Literal left, Win1252Literal right) {
    return left.bytes_ == right.bytes_;
  }
  friend std::string operator+(std::string left, Win1252Literal right) {
    return left.append(right.bytes_);
  }
  friend std::string operator+(Win1252Literal left, const std::string& right) {
    return std::string(left.bytes_).append(right);
  }
  // Written to a stream like a string view; a template, so that this header
  // needs no <ostream>.
  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                      Win1252Literal text) {
    return out << text.bytes_;
  }

 private:
  std::string_view bytes_;
};

namespace detail {

// A string literal as a template argument: its source bytes with the NUL.
template <std::size_t N>
struct Utf8Source {
  char bytes[N] = {};
  // Implicit: the compiler builds one from the literal.
  constexpr Utf8Source(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// Never defined and not constexpr: reaching one in a constant evaluation
// makes the compiler stop and name it.
void NotInWindows1252();
void MalformedUtf8();

// These helpers are constexpr rather than consteval (clang 14 refuses a
// consteval call nested in a consteval template); the constant initialisers
// of Win1252Bytes evaluate them while compiling all the same.

// One character decoded from UTF-8: its Windows-1252 byte and where the next
// character starts.
struct DecodedByte {
  char byte;
  std::size_t next;
};

// Decodes the character at `source[at]`. Only well-formed UTF-8 passes: no
// overlong forms, no surrogates, nothing beyond U+10FFFF.
template <std::size_t N>
constexpr DecodedByte DecodeAt(const Utf8Source<N>& source, std::size_t at) {
  constexpr std::size_t kSize = N - 1;  // without the literal's NUL
  const auto lead = static_cast<unsigned char>(source.bytes[at]);
  std::size_t follow = 0;
  char32_t code_point = lead;
  char32_t least = 0;  // the smallest code point that needs this many bytes
  if (lead >= 0xC0 && lead < 0xE0) {
    follow = 1;
    code_point = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    follow = 2;
    code_point = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    follow = 3;
    code_point = lead & 0x07u;
    least = 0x10000;
  } else if (lead >= 0x80) {
    MalformedUtf8();  // a continuation byte without a lead, or no lead at all
  }
  if (follow >= kSize - at) MalformedUtf8();  // cut off by the end
  for (std::size_t k = 1; k <= follow; ++k) {
    const auto next = static_cast<unsigned char>(source.bytes[at + k]);
    if ((next & 0xC0u) != 0x80u) MalformedUtf8();
    code_point = (code_point << 6) | (next & 0x3Fu);
  }
  if (code_point < least || (code_point >= 0xD800 && code_point <= 0xDFFF) ||
      code_point > 0x10FFFF) {
    MalformedUtf8();
  }
  const std::optional<unsigned char> byte =
      code_point <= 0xFFFF ? ByteOf(static_cast<char16_t>(code_point)) : std::nullopt;
  if (!byte) NotInWindows1252();
  return {static_cast<char>(*byte), at + follow + 1};
}

// How many Windows-1252 bytes `source` gives.
template <std::size_t N>
constexpr std::size_t Win1252Size(const Utf8Source<N>& source) {
  std::size_t size = 0;
  for (std::size_t at = 0; at < N - 1; at = DecodeAt(source, at).next) ++size;
  return size;
}

// The Windows-1252 bytes of `source`, NUL-terminated.
template <std::size_t kSize, std::size_t N>
constexpr std::array<char, kSize + 1> ToWin1252Array(const Utf8Source<N>& source) {
  std::array<char, kSize + 1> converted = {};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    const DecodedByte decoded = DecodeAt(source, at);
    converted[i] = decoded.byte;
    at = decoded.next;
  }
  return converted;
}

// The converted bytes of one literal, once per program.
template <Utf8Source kSource>
struct Win1252Bytes {
  static constexpr std::size_t kSize = Win1252Size(kSource);
  static constexpr std::array<char, kSize + 1> kBytes = ToWin1252Array<kSize>(kSource);
};

}  // namespace detail

// "Grüße"_win1252: the literal's text in Windows-1252 (see the top). Code
// outside this namespace declares `using platform::operator""_win1252;`.
template <detail::Utf8Source kSource>
consteval Win1252Literal operator""_win1252() {
  using Bytes = detail::Win1252Bytes<kSource>;
  return Win1252Literal(std::string_view(Bytes::kBytes.data(), Bytes::kSize));
}

}  // namespace platform
