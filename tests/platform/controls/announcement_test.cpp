// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar's announcements: a notification for screen readers, named
// by the last message, with nothing of it on screen.
#include "platform/controls/announcement.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "platform/controls/status_bar.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/accessible_interface.h"
#include "tests/support/active_window.h"

namespace platform {
namespace {

using test_support::Accessible;

TEST(AnnouncementTest, ANotificationNamedByTheLastMessage) {
  QWidget window;
  TStatusBar bar(&window, {150, 50});
  bar.SetBounds(0, 0, 400, 19);
  // The window is shown first because a child of a hidden window reports isVisible() as false
  // whatever its own state, and the check before the first message would then prove nothing.
  ASSERT_TRUE(test_support::ShowActive(window));
  auto* place = bar.findChild<Announcement*>();
  ASSERT_NE(place, nullptr);
  EXPECT_FALSE(place->isVisible()) << "nothing to tell before the first message";

  bar.Announce("Bereinigt: 1819 Zeichen");
  QAccessibleInterface* iface = Accessible(place);
  EXPECT_EQ(iface->role(), QAccessible::Notification);
  EXPECT_EQ(iface->text(QAccessible::Name), "Bereinigt: 1819 Zeichen");
  EXPECT_FALSE(iface->state().invisible);
  EXPECT_EQ(place->size(), QSize(0, 0)) << "nothing of it on screen";
  // indexOfChild gives -1 for an interface that is not a child, so any index from 0 up passes.
  EXPECT_EQ(Accessible(&bar)->indexOfChild(iface) >= 0, true);

  // The interface fetched after the first message is kept, so its name must follow the second
  // message without a new query.
  bar.Announce("Alles zurückgesetzt"_win1252);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Alles zurückgesetzt"));
}

}  // namespace
}  // namespace platform
