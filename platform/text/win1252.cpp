// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/win1252.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr char kUnmappable = '?';

constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

// ToWin1252 for a text known to hold no combining marks.
std::string ToWin1252Composed(QStringView text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A surrogate pair is one character, so it becomes one '?'.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    const std::optional<unsigned char> byte = ByteOf(c.unicode());
    result.push_back(byte ? static_cast<char>(*byte) : kUnmappable);
  }
  return result;
}

// True for the two separators that a QTextDocument's raw text holds for a
// line break: U+2029 between paragraphs and U+2028 inside one.
bool IsLineSeparator(char16_t c) { return c == kParagraphSeparator || c == kLineSeparator; }

}  // namespace

QString ToQString(std::string_view win1252) {
  QString result(static_cast<qsizetype>(win1252.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (char c : win1252) *out++ = QChar(CodePointOf(static_cast<unsigned char>(c)));
  return result;
}

std::string ToWin1252(QStringView text) {
  // Text pasted from some sources carries an umlaut as a letter followed by
  // a combining mark (a + U+0308). Composing it first gives the one
  // character the code page has for it, so it is cleaned as an umlaut.
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isMark(); })) {
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    return ToWin1252Composed(composed);
  }
  return ToWin1252Composed(text);
}

std::size_t MemoLength(QStringView text, std::size_t limit) {
  // Composition joins a letter with a following combining mark, or a Hangul
  // syllable with a following vowel or final jamo, so a line loses at most
  // one character per such follower: without them the line's length is
  // certain before it is composed.
  const auto joins_before = [](char16_t c) {
    return QChar(c).isMark() || (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2);
  };
  const auto is_break = [](char16_t c) {
    return c == u'\r' || c == u'\n' || IsLineSeparator(c) || c == 0xFDD0 || c == 0xFDD1;
  };
  std::size_t length = 0;  // of the lines before `line_start`
  qsizetype line_start = 0;
  std::size_t in_line = 0;  // characters of the line so far, uncomposed
  std::size_t followers = 0;
  bool marks = false;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const char16_t c = i < text.size() ? text[i].unicode() : u'\r';
    if (i < text.size() && !is_break(c)) {
      if (QChar::isLowSurrogate(c) && i > line_start &&
          QChar::isHighSurrogate(text[i - 1].unicode())) {
        continue;  // the second half of a pair
      }
      ++in_line;
      if (joins_before(c)) {
        ++followers;
        marks = marks || QChar(c).isMark();
      }
      if (length + in_line - followers > limit) return limit + 1;
      continue;
    }
    // Only a line with a combining mark is composed (ToWin1252).
    length += marks ? ToWin1252(text.sliced(line_start, i - line_start)).size() : in_line;
    if (i < text.size()) {
      length += 2;
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    }
    if (length > limit) return limit + 1;
    line_start = i + 1;
    in_line = 0;
    followers = 0;
    marks = false;
  }
  return length;
}

std::string FromDocumentText(QStringView raw) {
  std::string result;
  result.reserve(static_cast<std::size_t>(raw.size()));
  qsizetype start = 0;
  for (qsizetype i = 0; i <= raw.size(); ++i) {
    if (i < raw.size() && !IsLineSeparator(raw[i].unicode())) continue;
    result += ToWin1252(raw.sliced(start, i - start));
    if (i < raw.size()) result += "\r\n";
    start = i + 1;
  }
  return result;
}

}  // namespace platform
