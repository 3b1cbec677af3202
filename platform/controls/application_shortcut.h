// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A key that works in every window of the program, whichever is active and
// wherever its focus is (a text field too), such as F1 for the help: set up
// once, it reaches windows opened later without their knowing of it. A
// modal box blocks it as it blocks the window behind the box.
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <functional>

namespace platform {

// Runs `handler` when `keys` are pressed in any window of the program, for
// as long as `owner` lives; a failure is shown in the error box.
void AddApplicationShortCut(QWidget& owner, const QKeySequence& keys,
                            std::function<void()> handler);

}  // namespace platform
