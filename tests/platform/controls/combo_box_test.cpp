// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The combo box: its items in Windows-1252, the first chosen without
// OnChange, and OnChange after the user's choice.
#include "platform/controls/combo_box.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

TEST(ComboBoxTest, TheFirstItemIsChosenAndTheUsersChoiceRunsOnChange) {
  TComboBox box(nullptr);
  int changes = 0;
  box.OnChange = [&changes] { ++changes; };
  box.SetItems({"langsam", "schnell", "größer"_win1252});
  EXPECT_EQ(box.ItemIndex(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(box.itemText(2), QStringLiteral("größer"));

  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  box.SetItems({});
  EXPECT_EQ(box.ItemIndex(), -1);
}

}  // namespace
}  // namespace platform
