// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-line edit: a text stored at once and shown when the event loop
// runs, and the beginning of a long text in view.
#include "platform/controls/edit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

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

// The edit counts Changed's receivers instead of asking Qt on every write:
// the count must follow every way a receiver comes and goes.
TEST(EditTest, ChangedReachesTheReceiversThatAreConnectedAtTheWrite) {
  TEdit edit(nullptr);
  std::vector<QString> seen;
  edit.SetText("0");  // nobody listens
  auto first = std::make_unique<QObject>();
  QObject::connect(&edit, &TEdit::Changed, first.get(),
                   [&seen](const QString& text) { seen.push_back("first " + text); });
  const QMetaObject::Connection second = QObject::connect(
      &edit, &TEdit::Changed, [&seen](const QString& text) { seen.push_back("second " + text); });
  edit.SetText("1");
  QObject::disconnect(second);
  edit.SetText("2");
  first.reset();  // a receiver destroyed takes its connection along
  edit.SetText("3");
  QObject third;
  QObject::connect(&edit, &TEdit::Changed, &third,
                   [&seen](const QString& text) { seen.push_back("third " + text); });
  edit.SetText("4");
  edit.SetText("4");  // the same text is no change
  EXPECT_EQ(seen, (std::vector<QString>{"first 1", "second 1", "first 2", "third 4"}));
}

}  // namespace
}  // namespace platform
