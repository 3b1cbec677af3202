// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The track bar: its keys (those of the classic track bar, which differ
// from Qt's slider for Up, Down, Page Up and Page Down), OnChange, and what
// a screen reader is told.
#include "platform/controls/track_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "platform/controls/announcement.h"
#include "platform/controls/failure.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/accessible_interface.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

using test_support::Accessible;

class TrackBarTest : public ::testing::Test {
 protected:
  // OnChange is set after the range, so the setup leaves nothing in changes_. The handler reads
  // Position() while it runs, so each entry also shows that the new position is already in place
  // when OnChange is called.
  TrackBarTest() {
    bar_.SetBounds(0, 0, 300, 30);
    bar_.SetRange(0, 100);
    bar_.OnChange = [this] { changes_.push_back(bar_.Position()); };
  }

  TTrackBar bar_{nullptr};
  std::vector<int> changes_;
};

TEST_F(TrackBarTest, KeysMoveAsOnTheClassicTrackBar) {
  // Arrow keys move by 1 and the page keys by 10, with Down and Page Down counting upwards. Steps
  // are cut off at the range: 95 + 10 stops at 100, and 4 - 10 at 0.
  const struct {
    const char* name;
    int from;
    Qt::Key key;
    int to;
  } kCases[] = {
      {"Right", 50, Qt::Key_Right, 51},
      {"Down", 50, Qt::Key_Down, 51},
      {"Left", 50, Qt::Key_Left, 49},
      {"Up", 50, Qt::Key_Up, 49},
      {"Page Down", 50, Qt::Key_PageDown, 60},
      {"Page Up", 50, Qt::Key_PageUp, 40},
      {"Home", 50, Qt::Key_Home, 0},
      {"End", 50, Qt::Key_End, 100},
      {"Page Down near the end", 95, Qt::Key_PageDown, 100},
      {"Page Up near the start", 4, Qt::Key_PageUp, 0},
      {"Right at the end", 100, Qt::Key_Right, 100},
      {"Left at the start", 0, Qt::Key_Left, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    bar_.SetPosition(c.from);
    // SetPosition may run OnChange itself, so the record is emptied after it and before the key;
    // otherwise the starting position would be counted as a change.
    changes_.clear();
    QTest::keyClick(&bar_, c.key);
    EXPECT_EQ(bar_.Position(), c.to);
    EXPECT_EQ(changes_, c.to == c.from ? std::vector<int>{} : std::vector<int>{c.to})
        << "OnChange runs once for a change and not without one";
  }
}

TEST_F(TrackBarTest, TheProgramsChangesRunOnChangeToo) {
  bar_.SetPosition(80);
  // 80 lies outside 0 to 20, so the position becomes 20 and OnChange runs a second time, without a
  // call to SetPosition.
  bar_.SetRange(0, 20);  // the position moves inside
  EXPECT_EQ(bar_.Position(), 20);
  EXPECT_EQ(changes_, (std::vector<int>{80, 20}));
}

TEST_F(TrackBarTest, AFailingOnChangeIsShownAndThePositionStays) {
  bar_.OnChange = [] { throw Failure("Kein Schritt."); };
  // The answer has to be prepared before the key press, because the box comes up while the key is
  // being handled.
  auto seen = test_support::AnswerNextMessageBox();
  QTest::keyClick(&bar_, Qt::Key_Right);
  EXPECT_TRUE(seen->shown);
  // The step from 0 to 1 is kept although the handler threw: a failure does not take the position
  // back.
  EXPECT_EQ(bar_.Position(), 1);
}

TEST_F(TrackBarTest, AScreenReaderHearsWhatThePositionStandsFor) {
  bar_.SetAccessibleDescription("Schritt 3 von 9: Position 2, ä wird AE"_win1252);
  // The description goes in as Windows-1252 text and must reach the accessibility interface as
  // Unicode, which the ä shows.
  EXPECT_EQ(Accessible(&bar_)->text(QAccessible::Description),
            QStringLiteral("Schritt 3 von 9: Position 2, ä wird AE"));
  // The announcement is a child of the bar with an interface of its own and exists before the
  // first Announce. The spoken text becomes that child's name, separate from the bar's
  // description.
  auto* place = bar_.findChild<Announcement*>();
  ASSERT_NE(place, nullptr);
  bar_.Announce("Schritt 4 von 9");
  EXPECT_EQ(Accessible(place)->role(), QAccessible::Notification);
  EXPECT_EQ(Accessible(place)->text(QAccessible::Name), "Schritt 4 von 9");
}

}  // namespace
}  // namespace platform
