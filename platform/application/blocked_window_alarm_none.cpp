// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Window systems other than X11 answer input to a window that a modal box
// blocks themselves: Windows flashes the box and rings when the blocked
// window's close box is clicked, and a close request reaches the program only
// as a close event, which the box's modal loop holds back.
#include "platform/application/blocked_window_alarm.h"

namespace platform {

std::unique_ptr<QAbstractNativeEventFilter> BlockedWindowAlarmForApplication() { return nullptr; }

}  // namespace platform
