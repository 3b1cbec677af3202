// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where fontconfig finds the fonts (Linux): the Liberation fonts are
// installed with the program (the package depends on them).
#include "platform/controls/font.h"
#include "platform/text/win1252.h"

namespace platform {

void SubstituteWindowFonts() {
  // fontconfig maps the other two names to the Liberation fonts by itself,
  // but "MS Sans Serif" to a wider font; naming all three keeps it uniform.
  QFont::insertSubstitution(ToQString(kMsSansSerif), "Liberation Sans");
  QFont::insertSubstitution(ToQString(kCourierNew), "Liberation Mono");
  QFont::insertSubstitution(ToQString(kTimesNewRoman), "Liberation Serif");
}

}  // namespace platform
