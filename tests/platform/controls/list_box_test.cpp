// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The list: the user's keys move the choice and tell of it, the program's
// choice does not; Enter opens the entry chosen; a screen reader reads each
// entry by its caption, in Windows-1252's letters.
#include "platform/controls/list_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>

#include "platform/text/win1252_literal.h"
#include "tests/support/accessible_interface.h"

namespace platform {
namespace {

TEST(ListBoxTest, KeysMoveAndOpenTheChoiceTheProgramMovesItQuietly) {
  TListBox list(nullptr);
  for (const char* caption : {"Eins", "Zwei", "Drei"}) list.AddItem(caption);
  int changes = 0;
  int opens = 0;
  list.OnChange = [&changes] { ++changes; };
  list.OnOpen = [&opens] { ++opens; };
  list.show();
  list.setFocus();
  // Where the window system gives the list the focus, Qt makes the first
  // row current: count only what follows.
  QCoreApplication::processEvents();
  changes = 0;

  list.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(changes, 0);
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
  QTest::keyClick(&list, Qt::Key_End);
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(opens, 0);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(ListBoxTest, AScreenReaderReadsEveryCaption) {
  TListBox list(nullptr);
  list.AddItem("Größe"_win1252);
  list.AddItem("Über"_win1252);
  EXPECT_EQ(list.ItemCount(), 2);
  EXPECT_EQ(list.ItemCaption(1), "Über"_win1252);
  QAccessibleInterface* iface = test_support::Accessible(&list);
  ASSERT_EQ(iface->childCount(), 2);
  EXPECT_EQ(iface->child(0)->text(QAccessible::Name), u"Größe");
  EXPECT_EQ(iface->child(1)->text(QAccessible::Name), u"Über");
}

}  // namespace
}  // namespace platform
