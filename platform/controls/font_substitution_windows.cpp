// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the window's faces are the system's own. Where one is missing
// (a trimmed Windows, or Wine), the Liberation font that shares its metrics
// stands in: from the system when it has one, otherwise from the "fonts"
// folder that the program's ZIP and installer carry beside the program.
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>

#include "platform/controls/font.h"

namespace platform {
namespace {

struct Face {
  std::string_view name;  // as the window names it
  const char* stand_in;   // the Liberation family with the same metrics
  const char* file;       // its files: <file>-<style>.ttf
};

constexpr Face kFaces[] = {
    {kMsSansSerif, "Liberation Sans", "LiberationSans"},
    {kCourierNew, "Liberation Mono", "LiberationMono"},
    {kTimesNewRoman, "Liberation Serif", "LiberationSerif"},
};

void AddBundledFamily(const char* file) {
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
    QFontDatabase::addApplicationFont(
        fonts.filePath(QStringLiteral("%1-%2.ttf").arg(QLatin1String(file), QLatin1String(style))));
  }
}

}  // namespace

void SubstituteWindowFonts() {
  for (const Face& face : kFaces) {
    const QLatin1String name(face.name.data(), static_cast<qsizetype>(face.name.size()));
    if (QFontDatabase::hasFamily(name)) continue;
    if (!QFontDatabase::hasFamily(QLatin1String(face.stand_in))) AddBundledFamily(face.file);
    QFont::insertSubstitution(name, QLatin1String(face.stand_in));
  }
}

}  // namespace platform
