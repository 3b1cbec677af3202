// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/german_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform {

GermanTranslation::GermanTranslation() {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  if (translator_.load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace platform
