#include "platform/text/win1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>
#include <string>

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
      {u"a\u0308", "\xE4"}, {u"A\u0308O\u0308u\u0308", "\xC4\xD6\xFC"},
      {u"e\u0301", "\xE9"}, {u"1\u0301", "1?"},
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
      {"a mark composes up to the separator", u"a\u0308\u2028o\u0308", "\xE4\r\n\xF6"},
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

}  // namespace
}  // namespace platform
