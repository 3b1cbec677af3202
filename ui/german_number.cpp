// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/german_number.h"

#include <QLocale>
#include <cmath>

#include "platform/text/win1252.h"

namespace ui {
namespace {

// Built on the first call and shared by all later ones; the option that drops the separators is
// set before anyone can see the locale.
const QLocale& German() {
  static const QLocale locale = [] {
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german;
  }();
  return locale;
}

}  // namespace

std::string GermanDecimal(double value, int decimals) {
  // For -0.04 with one decimal, 0.4 rounds to 0, so the value becomes plain zero and the sign is
  // gone before formatting.
  if (std::round(std::abs(value) * std::pow(10.0, decimals)) == 0.0) value = 0.0;
  return platform::ToWin1252(German().toString(value, 'f', decimals));
}

std::string GermanInteger(std::uint64_t value) {
  return platform::ToWin1252(German().toString(static_cast<qulonglong>(value)));
}

}  // namespace ui
