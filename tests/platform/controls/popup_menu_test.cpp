// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A control's context menu: which keys and requests open it and where, that
// OnPopup decides the items' states first, and that a disabled item does
// nothing.
#include "platform/controls/popup_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <functional>

#include "platform/controls/failure.h"
#include "platform/controls/form.h"
#include "platform/controls/string_grid.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/utf8.h"

namespace platform {
namespace {

// Puts a grid with a context menu into an active form. The tests send keys or requests to the grid
// and look at the popup Qt reports as active, while counters record how often OnPopup and OnClick
// ran.
class PopupMenuTest : public ::testing::Test {
 protected:
  PopupMenuTest() {
    form_.SetPlacement(20, 20, 400, 300);
    grid_->SetBounds(8, 8, 300, 200);
    for (int row = 1; row < 5; ++row) grid_->SetCell(1, row, std::to_string(row));
    item_.OnClick = [this] { ++clicks_; };
    // Copies enabled_ into the item at each opening, so a test sets the flag before it opens the
    // menu.
    menu_->OnPopup = [this] {
      ++popups_;
      item_.SetEnabled(enabled_);
    };
    EXPECT_TRUE(test_support::ShowActive(form_));
    grid_->setFocus();
  }
  // A failed assertion can leave the menu open; it is hidden here, before the form and its
  // children are destroyed.
  ~PopupMenuTest() override { GridMenu()->hide(); }

  // The menu as it hangs in the widget tree: a child of the grid.
  QMenu* GridMenu() const {
    return grid_->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
  }

  // The open menu once the events have run; null when none opened.
  QMenu* OpenMenu() {
    // The menu may open from a posted event, so pending events are run before looking for it.
    QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  void CloseMenu(QMenu* menu) {
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
  // Sent to the viewport, which receives the mouse in a Qt scroll area; the position is in its
  // coordinates.
  void Request(QContextMenuEvent::Reason reason, QPoint at) {
    QContextMenuEvent request(reason, at, grid_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid_->viewport(), &request);
  }

  // The order of these members matters: each initializer from the grid to the item uses the one
  // before it. Qt's parents own the grid, so it is not deleted here.
  TForm form_;
  TStringGrid* grid_ = new TStringGrid(&form_, 3, 5);
  TPopupMenu* menu_ = new TPopupMenu(*grid_);
  TMenuItem& item_ = menu_->AddItem("Auswertung ...");
  bool enabled_ = true;
  int popups_ = 0;
  int clicks_ = 0;
};

// A window system may follow the context-menu key with a keyboard request
// of its own: that one must not open the menu a second time.
TEST_F(PopupMenuTest, OpensForTheMenuKeyShiftF10AndAMouseRequestOnly) {
  const struct {
    const char* name;
    std::function<void()> send;
    bool opens;
  } cases[] = {
      {"context-menu key", [this] { QTest::keyClick(grid_, Qt::Key_Menu); }, true},
      {"Shift+F10", [this] { QTest::keyClick(grid_, Qt::Key_F10, Qt::ShiftModifier); }, true},
      {"F10 alone", [this] { QTest::keyClick(grid_, Qt::Key_F10); }, false},
      {"right click",
       [this] {
         Request(QContextMenuEvent::Mouse, {30, 30});
       },
       true},
      {"keyboard request",
       [this] {
         Request(QContextMenuEvent::Keyboard, {30, 30});
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    popups_ = 0;
    c.send();
    QMenu* menu = OpenMenu();
    // A popup of some other widget does not count as opened; it must be the grid's own menu.
    EXPECT_EQ(menu != nullptr && menu == GridMenu(), c.opens);
    EXPECT_EQ(popups_, c.opens ? 1 : 0);
    // An open popup would take the keys of the next case.
    if (menu != nullptr) CloseMenu(menu);
  }
}

TEST_F(PopupMenuTest, OpensUnderTheCurrentCellByKeyAndAtThePointerByMouse) {
  // Qt takes the row first, unlike SetCell, so this is row 2 of column 1.
  grid_->setCurrentCell(2, 1);
  QTest::keyClick(grid_, Qt::Key_Menu);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // visualRect() is relative to the viewport, hence the mapping to screen coordinates before the
  // comparison with the menu's position.
  const QRect cell = grid_->visualRect(grid_->currentIndex());
  EXPECT_EQ(menu->pos(), grid_->viewport()->mapToGlobal(cell.bottomLeft()));
  CloseMenu(menu);

  Request(QContextMenuEvent::Mouse, {50, 20});
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->pos(), grid_->viewport()->mapToGlobal(QPoint(50, 20)));
  CloseMenu(menu);
}

TEST_F(PopupMenuTest, OnPopupDecidesTheItemsAndADisabledItemDoesNothing) {
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    enabled_ = enabled;
    clicks_ = 0;
    QTest::keyClick(grid_, Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().front()->isEnabled(), enabled);
    item_.Click();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Two attempts, one by Click() from the program and one by Down and Return in the menu, count
    // 2 when enabled and 0 when disabled.
    EXPECT_EQ(clicks_, enabled ? 2 : 0);
    // Return on a disabled item may leave the menu open, and the next round needs it shut.
    if (QMenu* still_open = OpenMenu()) CloseMenu(still_open);
  }
}

TEST_F(PopupMenuTest, AFailingOnPopupIsShownAndTheMenuStaysShut) {
  menu_->OnPopup = [] { throw Failure("Kein Menü."_win1252); };
  auto seen = test_support::AnswerNextMessageBox();
  QTest::keyClick(grid_, Qt::Key_Menu);
  // Checked before further events are run: the failure is caught and shown while the key press is
  // still being handled.
  EXPECT_TRUE(seen->shown);
  // The failure carries Windows-1252 text and the box is read as UTF-8, so the umlaut shows
  // whether the message was converted.
  EXPECT_EQ(seen->text, test_support::Utf8(u8"Kein Menü."));
  EXPECT_EQ(OpenMenu(), nullptr);
}

}  // namespace
}  // namespace platform
