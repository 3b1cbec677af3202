// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in German (the memos' context menus, the message boxes'
// buttons) and German as the default locale, whatever the machine's locale:
// on build machines that is often C/POSIX.
#pragma once

#include <QTranslator>

namespace platform {

class GermanTranslation {
 public:
  // Needs the QApplication; stays in effect while the object lives.
  GermanTranslation();
  GermanTranslation(const GermanTranslation&) = delete;
  GermanTranslation& operator=(const GermanTranslation&) = delete;

 private:
  QTranslator translator_;
};

}  // namespace platform
