// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window system is not X11 (Windows), the program installs no
// filter for close requests that a message box blocks: the window system
// answers them itself (it flashes the box), which scripts/windows/
// check-deliverables.sh checks under Wine.
#include <gtest/gtest.h>

#include "platform/application/blocked_window_alarm.h"

namespace platform {
namespace {

TEST(BlockedWindowAlarmTest, NoFilterWhereTheWindowSystemAnswersItself) {
  EXPECT_EQ(BlockedWindowAlarmForApplication(), nullptr);
}

}  // namespace
}  // namespace platform
