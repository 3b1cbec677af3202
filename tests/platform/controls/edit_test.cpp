// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-line edit: a text stored at once and shown when the event loop
// runs, and the beginning of a long text in view.
#include "platform/controls/edit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

namespace platform {
namespace {

TEST(EditTest, TextIsStoredAtOnceAndShownWhenTheEventLoopRuns) {
  TEdit edit(nullptr);
  edit.setEnabled(false);
  for (int bits = 0; bits <= 65535; bits += 5) edit.SetText(std::to_string(bits));
  EXPECT_EQ(edit.Text(), "65535");
  EXPECT_EQ(edit.text(), "");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.text(), "65535");
}

// setText leaves the cursor at the end, which would scroll a value wider
// than its box out of sight at the front.
TEST(EditTest, AReadOnlyEditShowsTheBeginningOfALongText) {
  TEdit edit(nullptr);
  edit.resize(60, 24);
  edit.SetReadOnly(true);
  edit.SetText("ab Zeichen 1, Bit 1: " + std::string(60, '0'));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.cursorPosition(), 0);
}

}  // namespace
}  // namespace platform
