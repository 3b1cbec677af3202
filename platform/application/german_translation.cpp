// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/german_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace platform {

GermanTranslation::GermanTranslation() {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
#ifdef __EMSCRIPTEN__
  // In the browser Qt's German texts come with the program, as a resource.
  const QString folder = QStringLiteral(":/translations");
#else
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
  if (translator_.load(german, "qtbase", "_", folder)) {
    QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace platform
