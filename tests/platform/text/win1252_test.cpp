// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/win1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

TEST(Win1252Test, EveryByteRoundTripsAloneAndInOneString) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const QString converted = ToQString(one);
    ASSERT_EQ(converted.size(), 1) << "byte " << b;
    EXPECT_EQ(ToWin1252(converted), one) << "byte " << b;
    EXPECT_EQ(ByteOf(CodePointOf(static_cast<unsigned char>(b))), std::optional<unsigned char>(b))
        << "byte " << b;
    all_bytes += one;
  }
  EXPECT_EQ(ToWin1252(ToQString(all_bytes)), all_bytes);
}

TEST(Win1252Test, TableAgreesWithQtsIcuDecoder) {
  QStringDecoder decoder("windows-1252");
  if (!decoder.isValid()) GTEST_SKIP() << "this Qt has no windows-1252 decoder";
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
    ASSERT_EQ(decoded.size(), 1) << "byte " << b;
    EXPECT_EQ(decoded[0].unicode(), CodePointOf(static_cast<unsigned char>(b))) << "byte " << b;
  }
}

// Landmarks that hold without ICU too: the euro sign, the five bytes Windows
// leaves unassigned, the German letters and the no-break space.
TEST(Win1252Test, KnownCodePoints) {
  const struct {
    unsigned char byte;
    char16_t code_point;
  } kCases[] = {
      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'},
      {0x90, u'\u0090'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'},
      {0xC4, u'\u00C4'}, {0xDF, u'\u00DF'}, {0xFC, u'\u00FC'}, {0xFF, u'\u00FF'},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CodePointOf(c.byte), c.code_point) << "byte " << int{c.byte};
  }
}

// Around the edges of Latin-1 and of the C1 controls, where the code page
// holds other characters instead.
TEST(Win1252Test, CodePointsOutsideTheCodePageHaveNoByte) {
  for (const int code_point : {0x0080, 0x009F, 0x0100, 0x20AD, 0xD83D, 0xFFFF}) {
    EXPECT_EQ(ByteOf(static_cast<char16_t>(code_point)), std::nullopt)
        << "U+" << std::hex << code_point;
  }
}

TEST(Win1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  const struct {
    const char* name;
    QString text;
    std::string expected;
  } kCases[] = {
      {"emoji (surrogate pair)", QString::fromUtf8("\xF0\x9F\x98\x80"), "?"},
      {"emoji between letters",
       QString::fromUtf8("a\xF0\x9F\x98\x80"
                         "b"),
       "a?b"},
      {"two Chinese characters", QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"), "??"},
      {"combining accent without a composed letter", QString::fromUtf8("q\xCC\x81"), "q?"},
      {"lone high surrogate before a letter", QString(QChar(0xD83D)) + u'A', "?A"},
      {"lone low surrogate", QString(QChar(0xDE00)), "?"},
      {"C1 control that Windows maps elsewhere", QString(QChar(0x0080)), "?"},
      {"letter beyond Latin-1", QString(QChar(0x0100)), "?"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ToWin1252(c.text), c.expected) << c.name;
  }
}

// A decomposed letter (base + combining mark) reads as its composed
// character where the code page has one, and as '?' for the mark otherwise.
TEST(Win1252ComposedTest, CombiningMarksComposeBeforeConversion) {
  struct Case {
    const char16_t* text;
    std::string expected;
  };
  const Case cases[] = {
      {u"a\u0308", "ä"_win1252}, {u"A\u0308O\u0308u\u0308", "ÄÖü"_win1252},
      {u"e\u0301", "é"_win1252}, {u"1\u0301", "1?"},
      {u"\u0308", "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWin1252(QString::fromUtf16(c.text)), c.expected);
  }
}

// A text document's raw text, as a memo holds it: both of its line
// separators read as the program's CR LF, whatever stands around them.
TEST(DocumentTextTest, LineSeparatorsReadAsCrLf) {
  const struct {
    const char* name;
    const char16_t* raw;
    std::string expected;
  } kCases[] = {
      {"paragraph separator", u"a\u2029b", "a\r\nb"},
      {"line separator", u"a\u2028b", "a\r\nb"},
      {"separators only", u"\u2029\u2028", "\r\n\r\n"},
      {"no-break space kept", u"a\u00A0\u2029", "a\xA0\r\n"},
      {"a mark composes up to the separator", u"a\u0308\u2028o\u0308", "ä\r\nö"_win1252},
      {"characters outside the code page", u"\u4E2D\u2028\U0001F600", "?\r\n?"},
      {"empty", u"", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FromDocumentText(QString::fromUtf16(c.raw)), c.expected) << c.name;
  }
}

// How long a pasted text is once a memo holds it, without pasting it: each
// case also goes through a real text document and is read back from there.
TEST(MemoLengthTest, CountsAsTheMemoReadsThePastedTextBack) {
  const struct {
    const char* name;
    std::u16string text;
    std::size_t length;
  } kCases[] = {
      {"plain", u"Wort", 4},
      {"empty", u"", 0},
      {"CR LF is one line break of two", u"a\r\nb", 4},
      {"a lone CR and a lone LF", u"a\rb\nc", 7},
      {"LF CR are two line breaks", u"a\n\rb", 6},
      {"paragraph and line separators", u"a\u2029b\u2028c", 7},
      {"frame marks break paragraphs", u"a\uFDD0b\uFDD1c", 7},
      {"a line break at the end", u"ab\r\n", 4},
      {"a surrogate pair is one", u"\U0001F600x", 2},
      {"lone surrogates are one each", u"\xD83D\xD83D\xDE00\xDE00", 3},
      {"a mark composes with its letter", u"a\u0308b", 2},
      {"a mark without a composed form", u"q\u0301", 2},
      {"composition stops at a line break", u"a\n\u0308", 4},
      {"Hangul jamo alone stay apart", u"\u1100\u1161", 2},
      {"Hangul jamo compose beside a mark", u"\u1100\u1161\u0301", 2},
      {"no-break space and tab", u"a\u00A0\tb", 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size()));
    EXPECT_EQ(MemoLength(text, 1000), c.length);
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    EXPECT_EQ(FromDocumentText(document.toRawText()).size(), c.length);
  }
}

TEST(MemoLengthTest, StopsOnceTheLengthPassesTheLimit) {
  const QString ten_lines = QString("abcd\n").repeated(10);  // 60 as read back
  EXPECT_EQ(MemoLength(ten_lines, 60), 60u);
  EXPECT_EQ(MemoLength(ten_lines, 59), 60u);
  EXPECT_EQ(MemoLength(ten_lines, 0), 1u);
  // Composed or not, a line of marks cannot be shorter than its letters.
  const QString umlauts = QString::fromUtf16(u"a\u0308").repeated(1000);
  EXPECT_EQ(MemoLength(umlauts, 1000), 1000u);
  EXPECT_EQ(MemoLength(umlauts, 999), 1000u);
  // Far too long: the answer comes without reading the rest.
  EXPECT_EQ(MemoLength(QString(50'000'000, u'x'), 458738), 458739u);
}

// "..."_win1252 is converted while compiling, so what it gives is checked
// while compiling too: a wrong byte here fails the build. A character
// outside the code page, or a "\xE4" escape inside the literal, cannot be
// tested at run time at all, since such a literal does not compile:
// tests/platform/win1252_literal_rejects.cpp, built by CTest, shows that.
struct LiteralByte {
  Win1252Literal text;
  unsigned char byte;
};
constexpr LiteralByte kLiteralBytes[] = {
    {"ä"_win1252, 0xE4}, {"ö"_win1252, 0xF6}, {"ü"_win1252, 0xFC}, {"Ä"_win1252, 0xC4},
    {"Ö"_win1252, 0xD6}, {"Ü"_win1252, 0xDC}, {"ß"_win1252, 0xDF}, {"€"_win1252, 0x80},
    {"„"_win1252, 0x84}, {"“"_win1252, 0x93}, {"–"_win1252, 0x96}, {"…"_win1252, 0x85},
};
// The row of the first letter that is not its one byte, which the compiler
// shows when the assertion fails; the number of rows when all are right.
constexpr std::size_t kFirstWrongLiteral = [] {
  std::size_t row = 0;
  for (const LiteralByte& c : kLiteralBytes) {
    const std::string_view text = c.text;
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) != c.byte) break;
    ++row;
  }
  return row;
}();
static_assert(kFirstWrongLiteral == std::size(kLiteralBytes));

constexpr bool HasBytes(std::string_view text, std::initializer_list<unsigned char> bytes) {
  if (text.size() != bytes.size()) return false;
  std::size_t i = 0;
  for (const unsigned char byte : bytes) {
    if (static_cast<unsigned char>(text[i++]) != byte) return false;
  }
  return true;
}
// A phrase, with its ASCII untouched.
static_assert(HasBytes("Grüße – „so“ …"_win1252, {'G', 'r', 0xFC, 0xDF, 'e', ' ', 0x96, ' ', 0x84,
                                                  's', 'o', 0x93, ' ', 0x85}));
// Escapes that the compiler turns into UTF-8 first: a no-break space and the
// five bytes Windows leaves unassigned; a NUL stays inside the text.
static_assert(HasBytes("a\u00A0b"_win1252, {'a', 0xA0, 'b'}));
static_assert(HasBytes("\u0081\u008D\u008F\u0090\u009D"_win1252, {0x81, 0x8D, 0x8F, 0x90, 0x9D}));
static_assert(HasBytes("\0ä\0"_win1252, {0, 0xE4, 0}));
static_assert(HasBytes(""_win1252, {}));
// The bytes end in a NUL, as a C string would.
static_assert(std::string_view("Öl"_win1252).data()[2] == '\0');

// One byte's character in UTF-8, as the compiler stores it in a literal.
template <unsigned char kByte>
constexpr auto kUtf8Of = [] {
  constexpr char16_t kCodePoint = CodePointOf(kByte);
  if constexpr (kCodePoint < 0x80) {
    const char text[] = {static_cast<char>(kCodePoint), '\0'};
    return detail::Utf8Source(text);
  } else if constexpr (kCodePoint < 0x800) {
    const char text[] = {static_cast<char>(0xC0 | (kCodePoint >> 6)),
                         static_cast<char>(0x80 | (kCodePoint & 0x3F)), '\0'};
    return detail::Utf8Source(text);
  } else {
    const char text[] = {static_cast<char>(0xE0 | (kCodePoint >> 12)),
                         static_cast<char>(0x80 | ((kCodePoint >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (kCodePoint & 0x3F)), '\0'};
    return detail::Utf8Source(text);
  }
}();

// The literal of every byte's character, converted while compiling.
template <std::size_t... kBytes>
constexpr std::array<std::string_view, sizeof...(kBytes)> LiteralOfEveryByte(
    std::index_sequence<kBytes...>) {
  return {operator""_win1252<kUtf8Of<static_cast<unsigned char>(kBytes) >> ()...};
}

TEST(Win1252LiteralTest, AgreesWithTheRunTimeConversionForEveryCharacter) {
  constexpr std::array<std::string_view, 256> kLiterals =
      LiteralOfEveryByte(std::make_index_sequence<256>());
  for (std::size_t b = 0; b < kLiterals.size(); ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const QString character(QChar(CodePointOf(byte)));
    EXPECT_EQ(kLiterals[b], ToWin1252(character)) << "byte " << b;
    EXPECT_EQ(kLiterals[b], std::string(1, static_cast<char>(byte))) << "byte " << b;
  }
}

}  // namespace
}  // namespace platform
