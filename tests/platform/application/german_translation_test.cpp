// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts and numbers in German, whatever the system's locale.
#include "platform/application/german_translation.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

TEST(GermanSetupTest, QtTextsAndNumbersAreGermanWhateverTheSystemLocale) {
  EXPECT_EQ(QLocale().language(), QLocale::German);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Yes);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
}

}  // namespace
}  // namespace platform
