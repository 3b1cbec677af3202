// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/utf8.h"

namespace platform {
namespace {

// Turns the Windows-1252 message into UTF-8, so that umlauts compare equal to the u8 literals of
// the table.
std::string Utf8(std::string_view win1252) { return ToQString(win1252).toStdString(); }

// The text depends on the type of the exception: a Failure passes unchanged, bad_alloc gets a
// fixed sentence, and other standard exceptions add what() after a colon, as in "aufgetreten:
// vector". The thrown int 42 and the null pointer share the last text.
TEST(ExceptionMessageTest, EveryKindOfFailureGetsAGermanText) {
  const struct {
    const char* name;
    // May be null, as in the last row; rethrowing a null exception_ptr is undefined, so
    // ExceptionMessage has to handle that case separately.
    std::exception_ptr failure;
    const char8_t* message;  // UTF-8
  } kCases[] = {
      {"own failure, shown as it is",
       std::make_exception_ptr(Failure("Die Eingabe ist zu groß."_win1252)),
       u8"Die Eingabe ist zu groß."},
      {"out of memory", std::make_exception_ptr(std::bad_alloc()),
       u8"Nicht genügend Arbeitsspeicher für diesen Vorgang."},
      {"standard failure", std::make_exception_ptr(std::out_of_range("vector")),
       u8"Ein unerwarteter Fehler ist aufgetreten: vector"},
      {"not an exception class", std::make_exception_ptr(42),
       u8"Ein unbekannter Fehler ist aufgetreten."},
      {"no failure at all", std::exception_ptr(), u8"Ein unbekannter Fehler ist aufgetreten."},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8(ExceptionMessage(c.failure)), test_support::Utf8(c.message)) << c.name;
  }
}

}  // namespace
}  // namespace platform
