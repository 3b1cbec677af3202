// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a modal window (a message box) blocks input to a window. Qt keeps
// the mouse and the keyboard away from a blocked window, but not every route:
// a press through the accessibility interface, as screen readers and voice
// control send it, still reaches a button. The controls ask here.
#pragma once

class QWidget;

namespace platform {

// True while a modal window other than the one that holds `widget` (or owns
// its window) keeps input away from `widget`'s window: an application-modal
// window blocks every other window, a window-modal one the windows it
// belongs to.
bool BlockedByModalWindow(const QWidget& widget);

}  // namespace platform
