// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the window, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them: the window with
// its caption, the grid's corner cell, and after each command its result.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <functional>

#include "platform/controls/announcement.h"
#include "tests/support/utf8.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

class ScreenReaderTest : public FormTest {
 protected:
  // The last result told, as the reader hears it (UTF-8).
  std::string Told() {
    const auto* place = form_->StatusBar1->findChild<platform::Announcement*>();
    if (place == nullptr || !place->isVisible()) return {};
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(const_cast<platform::Announcement*>(place));
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    return iface->text(QAccessible::Name).toStdString();
  }
};

TEST_F(ScreenReaderTest, WindowIsAFrameWithTheExactCaptionAndTheCornerCellIsNamed) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(),
            test_support::Utf8(u8"Tavik-Codierung Häufigkeit reduziertem Zeichensatz "));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form_->StringGrid1);
  EXPECT_EQ(grid->text(QAccessible::Name), "Codierungstabelle");
  EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "Index");
  EXPECT_EQ(grid->child(3)->text(QAccessible::Name).toStdString(), test_support::Utf8(u8"Binär"));
}

TEST_F(ScreenReaderTest, EachCommandTellsItsResultAsTheWindowShowsIt) {
  EXPECT_EQ(Told(), "") << "nothing before the first command";
  Clean();
  EXPECT_EQ(Told(), "Bereinigt: " + form_->Edit1->Text() + " Zeichen");
  EXPECT_EQ(Told(), "Bereinigt: 1819 Zeichen");
  Press(form_->BitBtn2);
  EXPECT_EQ(Told(), "Codiert: " + form_->Edit2->Text() + " Bit");
  Press(form_->BitBtn5);
  EXPECT_EQ(Told(), "Ausgabe als Block");
  Press(form_->BitBtn5);
  EXPECT_EQ(Told(), "Ausgabe in Code-Gruppen");
  Press(form_->BitBtn6);
  EXPECT_EQ(Told(), test_support::Utf8(u8"Alles zurückgesetzt"));
  SetInput("x");
  Press(form_->BitBtn3);
  EXPECT_EQ(Told(), test_support::Utf8(u8"Eingabetext gelöscht"));

  // A refused input is told by its box alone; a generate after it has
  // nothing to encode and says so.
  ASSERT_TRUE(Clean().has_value());
  EXPECT_EQ(Told(), test_support::Utf8(u8"Eingabetext gelöscht"));
  Press(form_->BitBtn2);
  EXPECT_EQ(Told(), "Nichts zu codieren");
}

TEST_F(ScreenReaderTest, TellingChangesNothingOnScreen) {
  SetInput("");
  Flush();
  const QImage before = form_->grab().toImage();
  Press(form_->BitBtn3);  // clears an input that is empty already
  Flush();
  ASSERT_EQ(Told(), test_support::Utf8(u8"Eingabetext gelöscht"));
  EXPECT_EQ(form_->grab().toImage(), before);
}

}  // namespace
}  // namespace ui::testing
