// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/failure.h"

#include <new>

#include "platform/text/win1252_literal.h"

namespace platform {

// Rethrows the failure to sort it by type; the specific handlers must precede std::exception,
// their common base, or it would catch them first.
std::string ExceptionMessage(std::exception_ptr failure) {
  try {
    // Rethrowing a null pointer is undefined, so it gets the last text.
    if (failure) std::rethrow_exception(failure);
  } catch (const Failure& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return "Nicht genügend Arbeitsspeicher für diesen Vorgang."_win1252;
  } catch (const std::exception& e) {
    return std::string("Ein unerwarteter Fehler ist aufgetreten: ") + e.what();
  } catch (...) {
  }
  return "Ein unbekannter Fehler ist aufgetreten.";
}

}  // namespace platform
