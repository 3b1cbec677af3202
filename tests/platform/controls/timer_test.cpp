// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The timer: off until enabled, OnTimer at its ticks, and a failing OnTimer
// shown once with the timer stopped. An interval of 0 ticks at every pass of
// the event loop, so that the test waits for no clock.
#include "platform/controls/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "platform/controls/failure.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

TEST(TimerTest, TicksOnlyWhileEnabled) {
  QObject owner;
  TTimer timer(&owner);
  int ticks = 0;
  timer.OnTimer = [&ticks] { ++ticks; };
  timer.SetInterval(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(ticks, 0);

  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  QCoreApplication::processEvents();
  EXPECT_GE(ticks, 1);

  timer.SetEnabled(false);
  const int stopped_at = ticks;
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, stopped_at);
  timer.SetInterval(250);
  EXPECT_EQ(timer.Interval(), 250);
}

TEST(TimerTest, AFailingTickIsShownOnceAndStopsTheTimer) {
  QObject owner;
  TTimer timer(&owner);
  int ticks = 0;
  std::shared_ptr<test_support::SeenBox> seen;
  timer.OnTimer = [&] {
    ++ticks;
    // Queued from the tick, so that it runs once the box is up.
    seen = test_support::AnswerNextMessageBox();
    throw Failure("Kein Takt.");
  };
  timer.SetInterval(0);
  timer.SetEnabled(true);
  QCoreApplication::processEvents();
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->shown);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
}

}  // namespace
}  // namespace platform
