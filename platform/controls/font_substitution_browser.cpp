// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser Qt knows no font but its own: the Liberation fonts, which
// share the metrics of the window's faces, come with the program as
// resources and stand in for them, as on a Linux desktop.
#include <QFont>
#include <QFontDatabase>
#include <QLatin1String>
#include <QString>

#include "platform/controls/font.h"

namespace platform {
namespace {

struct Face {
  const char* name;      // as the window names it
  const char* stand_in;  // the Liberation family with the same metrics
  const char* file;      // its resources: :/fonts/<file>-<style>.ttf
};

constexpr Face kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", "LiberationSans"},
    {"Courier New", "Liberation Mono", "LiberationMono"},
    {"Times New Roman", "Liberation Serif", "LiberationSerif"},
};

}  // namespace

void SubstituteWindowFonts() {
  for (const Face& face : kFaces) {
    for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"}) {
      QFontDatabase::addApplicationFont(
          QStringLiteral(":/fonts/%1-%2.ttf").arg(QLatin1String(face.file), QLatin1String(style)));
    }
    QFont::insertSubstitution(QLatin1String(face.name), QLatin1String(face.stand_in));
  }
}

}  // namespace platform
