// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Text as Qt gives it to a screen reader or a message box, for the tests
// that compare with it: a u8"..." literal is UTF-8 by its type, so it can
// never be taken for the program's Windows-1252 text, and Utf8 turns it into
// the std::string that QString::toStdString() gives.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

inline std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

}  // namespace test_support
