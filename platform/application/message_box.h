// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's modal message box: a text, a caption, one OK button and the
// icon its flags name, over the window that owns it.
#pragma once

#include <string_view>

class QWidget;

namespace platform {

// Flags of a message box; 0 is one OK button and no icon.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONERROR = 0x10;

// Shows the box modal to the whole application, over `owner` (may be null),
// and returns when the user closes it. The windows first catch up with
// everything the program wrote, so that the box never covers stale values.
void ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                    unsigned flags);

}  // namespace platform
