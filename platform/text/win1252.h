// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The one crossing between Qt's UTF-16 text and the program's 8-bit
// Windows-1252 text, by the table in win1252_table.h (which also gives one
// byte's code point, CodePointOf, and back, ByteOf). 0x80-0x9F map as Windows
// maps them (the five unused bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D to U+0081 ...
// U+009D); the rest is Latin-1. A character Windows-1252 cannot hold becomes
// one '?', also a character outside the Basic Multilingual Plane (a
// surrogate pair). A text document's line separators read as CR LF, the
// program's line break.
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/win1252_table.h"

namespace platform {

QString ToQString(std::string_view win1252);
// Composes combining marks with their letters first (Unicode NFC), so that a
// decomposed umlaut becomes its Windows-1252 character.
std::string ToWin1252(QStringView text);

// A QTextDocument's raw text (toRawText(), which unlike toPlainText() keeps
// a no-break space) with every line separator as CR LF.
std::string FromDocumentText(QStringView raw);

// The UTF-16 units of `text` as a standard string view, for the code that
// works without Qt; valid while `text`'s data is.
inline std::u16string_view Utf16View(QStringView text) {
  return std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size()));
}

// The length `text` has in the program's characters once a memo holds it,
// as FromDocumentText reads it back: a line break of any kind counts two (CR
// LF), whether CR LF, CR, LF, U+2029, U+2028 or one of the two frame marks
// U+FDD0 and U+FDD1 that a text document also takes for paragraph breaks; a
// surrogate pair counts one; a line with combining marks is composed first.
// Stops as soon as the length is certain to exceed `limit`, without reading
// or converting the rest, and then returns limit + 1.
std::size_t MemoLength(QStringView text, std::size_t limit);

}  // namespace platform
