// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where fontconfig finds the fonts (Linux): the Liberation fonts are
// installed with the program (the package depends on them).
#include "platform/controls/font.h"

namespace platform {

void SubstituteWindowFonts() {
  // fontconfig maps the other two names to the Liberation fonts by itself,
  // but "MS Sans Serif" to a wider font; naming all three keeps it uniform.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

}  // namespace platform
