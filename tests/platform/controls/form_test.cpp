// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The form: its caption and place, only the status bar following the window
// size; its keyboard rules (Escape, Enter and plain mnemonic letters reach
// the buttons from buttons and the grid, never from a memo); and its
// shortcuts, which work from every control of the active window, a memo
// too, and from no other window.
#include "platform/controls/form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <map>
#include <string>

#include "platform/controls/bit_btn.h"
#include "platform/controls/failure.h"
#include "platform/controls/memo.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/string_grid.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

TEST(FormTest, CaptionAndPlacement) {
  TForm form;
  form.SetCaption("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  form.SetPlacement(254, 116, 1126, 618);
  // The space at the end of the caption belongs to it and must survive in both forms.
  EXPECT_EQ(form.Caption(), "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  EXPECT_EQ(form.windowTitle(),
            QStringLiteral("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "));
  EXPECT_EQ(form.pos(), QPoint(254, 116));
  EXPECT_EQ(form.size(), QSize(1126, 618));
}

TEST(FormTest, OnlyTheStatusBarFollowsTheWindowSize) {
  TForm form;
  form.SetPlacement(0, 0, 1126, 618);
  auto* button = new TBitBtn(&form);
  button->SetBounds(8, 88, 193, 25);
  auto* bar = new TStatusBar(&form, {150, 50, 150, 50, 50, 50, 50});
  bar->SetBounds(0, 599, 1126, 19);
  form.SetStatusBar(*bar);
  form.show();

  form.resize(1300, 700);
  // Events still waiting in the queue are delivered here, so that the geometry is read after the
  // form has reacted to its new size.
  QCoreApplication::sendPostedEvents();
  // The bar keeps its height of 19 at the lower edge, so its top is 700 - 19 = 681, and it takes
  // the full width of 1300. The button keeps its place and size.
  EXPECT_EQ(bar->geometry(), QRect(0, 681, 1300, 19));
  EXPECT_EQ(button->geometry(), QRect(8, 88, 193, 25));

  form.resize(900, 500);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(bar->geometry(), QRect(0, 481, 900, 19));
}

// A memo, a grid, a cancel button, two OK buttons of which the first starts
// disabled, a "&Wiederholen" button and a close button, registered in that
// order.
class FormKeyboardTest : public ::testing::Test {
 protected:
  FormKeyboardTest() {
    form_.SetPlacement(10, 10, 700, 300);
    memo_.SetBounds(8, 8, 300, 100);
    memo_.SetText("Text");
    grid_.SetBounds(320, 8, 321, 200);
    const struct {
      TBitBtn* button;
      TBitBtnKind kind;
      std::string_view caption;
    } kButtons[] = {
        {&cancel_, TBitBtnKind::bkCancel, "Eingabetext löschen"_win1252},
        {&first_ok_, TBitBtnKind::bkOK, "Eingabetext bereigen"},
        {&second_ok_, TBitBtnKind::bkOK, "Codesatz generieren"},
        {&retry_, TBitBtnKind::bkRetry, ""},
        {&close_, TBitBtnKind::bkClose, ""},
    };
    int top = 120;
    for (const auto& b : kButtons) {
      b.button->SetKind(b.kind);
      b.button->SetCaption(b.caption);
      b.button->SetBounds(8, top, 193, 25);
      top += 32;
      // The handler outlives kButtons and the loop variable, so it captures a copy of the pointer
      // instead of b.
      TBitBtn* button = b.button;
      button->OnClick = [this, button] { ++clicks_[button]; };
      // The order of registration matters for Enter: first_ok_ comes before second_ok_ and wins
      // when both are enabled.
      form_.RegisterButton(*button);
    }
    first_ok_.SetEnabled(false);
    // The tab order is set apart from the registration order and puts the grid last, after the
    // close button.
    form_.SetTabOrder({&memo_, &cancel_, &first_ok_, &second_ok_, &retry_, &close_, &grid_});
    EXPECT_TRUE(test_support::ShowActive(form_));
  }

  // Presses a key while `focus` has the focus, as the user would.
  void Press(QWidget& focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    focus.setFocus();
    // A disabled control or an inactive window does not take the focus. The check then leaves this
    // helper before the key is sent, but the calling test goes on.
    ASSERT_EQ(QApplication::focusWidget(), &focus);
    QTest::keyClick(&focus, key, modifiers);
  }
  // Asking for a button that was never clicked adds an entry of 0 to the map, which leaves the sum
  // in AllClicks unchanged.
  int Clicks(TBitBtn& button) { return clicks_[&button]; }
  int AllClicks() {
    int total = 0;
    for (const auto& [button, count] : clicks_) total += count;
    return total;
  }

  // The form is the parent of the controls below and deletes them, so it has to be declared before
  // them.
  TForm form_;
  TMemo& memo_ = *new TMemo(&form_);
  TStringGrid& grid_ = *new TStringGrid(&form_, 4, 33);
  TBitBtn& cancel_ = *new TBitBtn(&form_);
  TBitBtn& first_ok_ = *new TBitBtn(&form_);
  TBitBtn& second_ok_ = *new TBitBtn(&form_);
  TBitBtn& retry_ = *new TBitBtn(&form_);
  TBitBtn& close_ = *new TBitBtn(&form_);
  std::map<TBitBtn*, int> clicks_;
};

TEST_F(FormKeyboardTest, EscapeClicksTheCancelButtonFromButtonsAndGridButNotFromAMemo) {
  Press(memo_, Qt::Key_Escape);
  EXPECT_EQ(AllClicks(), 0);
  EXPECT_EQ(memo_.Text(), "Text");

  Press(second_ok_, Qt::Key_Escape);
  EXPECT_EQ(Clicks(cancel_), 1);
  Press(grid_, Qt::Key_Escape);
  EXPECT_EQ(Clicks(cancel_), 2);

  // A disabled cancel button swallows no click and no other button stands in for it: the total
  // stays at 2.
  cancel_.SetEnabled(false);
  Press(grid_, Qt::Key_Escape);
  EXPECT_EQ(AllClicks(), 2);
}

TEST_F(FormKeyboardTest, EnterFromTheGridClicksTheFirstEnabledDefaultButton) {
  Press(grid_, Qt::Key_Return);
  EXPECT_EQ(Clicks(second_ok_), 1);
  EXPECT_EQ(Clicks(first_ok_), 0);

  first_ok_.SetEnabled(true);
  // Key_Enter with the keypad modifier is the Enter of the number pad, and Key_Return is the main
  // one. Both must follow the same rule.
  Press(grid_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Clicks(first_ok_), 1);
  // Both OK buttons are enabled now, and the second keeps its count of 1 because the first
  // registered one is chosen.
  EXPECT_EQ(Clicks(second_ok_), 1);

  first_ok_.SetEnabled(false);
  second_ok_.SetEnabled(false);
  Press(grid_, Qt::Key_Return);
  EXPECT_EQ(AllClicks(), 2);
}

TEST_F(FormKeyboardTest, EnterOnAFocusedButtonClicksThatButton) {
  // second_ok_ is enabled and would get Enter from the grid, so the total of 1 shows that the
  // focused button goes before the default one.
  Press(retry_, Qt::Key_Return);
  EXPECT_EQ(Clicks(retry_), 1);
  EXPECT_EQ(AllClicks(), 1);
}

TEST_F(FormKeyboardTest, EnterInAMemoStartsANewLine) {
  memo_.setFocus();
  // The cursor is moved to the end so that the expected text does not depend on where SetText left
  // it.
  memo_.moveCursor(QTextCursor::End);
  QTest::keyClick(&memo_, Qt::Key_Return);
  // The memo hands out a line break as "\r\n", also for one that was typed.
  EXPECT_EQ(memo_.Text(), "Text\r\n");
  EXPECT_EQ(AllClicks(), 0);
}

TEST_F(FormKeyboardTest, PlainLetterIsAMnemonicOnlyOutsideTheMemo) {
  // W is the mnemonic of "&Wiederholen", which retry_ has from its kind because its own caption is
  // empty.
  Press(cancel_, Qt::Key_W);
  EXPECT_EQ(Clicks(retry_), 1);
  Press(grid_, Qt::Key_W);
  EXPECT_EQ(Clicks(retry_), 2);
  Press(grid_, Qt::Key_X);  // nobody's mnemonic
  EXPECT_EQ(AllClicks(), 2);

  memo_.setFocus();
  memo_.moveCursor(QTextCursor::End);
  QTest::keyClick(&memo_, Qt::Key_W);
  EXPECT_EQ(memo_.Text(), "Textw");
  EXPECT_EQ(AllClicks(), 2);

  // A disabled button does not answer to its letter either, so the total stays at 2.
  retry_.SetEnabled(false);
  Press(grid_, Qt::Key_W);
  EXPECT_EQ(AllClicks(), 2);
}

// The letter alone (from the grid) and Alt with it (from the memo) follow
// the same rule for which letter of a caption is the mnemonic.
TEST_F(FormKeyboardTest, PlainLetterAndAltAgreeOnTheMnemonic) {
  const struct {
    const char* caption;
    Qt::Key key;
    bool clicks;
  } kCases[] = {
      {"&Wiederholen", Qt::Key_W, true},
      {"Ja && &nein", Qt::Key_N, true},
      {"Ja && &nein", Qt::Key_J, false},  // "&&" is an ampersand, not a mnemonic
      {"Wieder&&holen", Qt::Key_H, false},
      {"&ja & nein", Qt::Key_J, true},  // the first mnemonic counts
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    retry_.SetCaption(c.caption);
    for (const bool alt : {false, true}) {
      clicks_.clear();
      // The letter alone has to start from the grid, since the memo would type it. The cast gives
      // both branches the common type QWidget.
      Press(alt ? static_cast<QWidget&>(memo_) : grid_, c.key,
            alt ? Qt::AltModifier : Qt::NoModifier);
      EXPECT_EQ(Clicks(retry_), c.clicks ? 1 : 0) << (alt ? "with Alt" : "alone");
      // The sum equals the count of retry_, so no other button has taken the key instead.
      EXPECT_EQ(AllClicks(), Clicks(retry_));
    }
  }
  // None of the Alt combinations sent to the memo may leave a letter in its text, even where no
  // button answers.
  EXPECT_EQ(memo_.Text(), "Text");
}

TEST_F(FormKeyboardTest, AltWithTheMnemonicWorksFromTheMemo) {
  Press(memo_, Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(Clicks(retry_), 1);
  EXPECT_EQ(memo_.Text(), "Text");
  // The C of "S&chließen" reaches the close button, whose kind closes the form, so visibility is
  // checked here and not a count.
  Press(memo_, Qt::Key_C, Qt::AltModifier);
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(FormKeyboardTest, TabFollowsTheTabOrderAndLeavesMemoAndGrid) {
  first_ok_.SetEnabled(true);
  Press(memo_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &cancel_);
  EXPECT_EQ(memo_.Text(), "Text");
  // From the close button Tab goes to the grid, the last in the order, and from there round to the
  // memo, the first.
  Press(close_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &grid_);
  QTest::keyClick(&grid_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &memo_);
  // Qt reports Shift+Tab as the key Backtab with the Shift modifier, and it leads from the first
  // control back to the last.
  QTest::keyClick(&memo_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &grid_);
}

// A command that disables the focused button: the form takes the focus (and
// says so to a screen reader), and the keys go on from the button's place.
TEST_F(FormKeyboardTest, ButtonDisabledWhileFocusedLeavesTheFocusWithTheForm) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TBitBtn* clicked;  // null: none
    QWidget* focus_after;
  } kCases[] = {
      {"Enter: the first enabled default button", Qt::Key_Return, Qt::NoModifier, &first_ok_,
       &form_},
      {"Escape: the cancel button", Qt::Key_Escape, Qt::NoModifier, &cancel_, &form_},
      {"a plain mnemonic letter", Qt::Key_W, Qt::NoModifier, &retry_, &form_},
      {"Tab: on from the button's place", Qt::Key_Tab, Qt::NoModifier, nullptr, &retry_},
      {"Shift+Tab: back from the button's place", Qt::Key_Backtab, Qt::ShiftModifier, nullptr,
       &first_ok_},
  };
  // Unlike Press, this sends the key to whatever holds the focus at the moment, without moving it
  // first. The test is about where the focus has gone, so setting it would hide the result.
  auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), k, m);
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The command of the round before left the two OK buttons the other way round, so each round
    // sets them back.
    first_ok_.SetEnabled(false);
    second_ok_.SetEnabled(true);
    // The command behind the second OK button disables it and enables the
    // first, as "Eingabetext bereigen" hands over to "Codesatz generieren".
    second_ok_.OnClick = [this] {
      ++clicks_[&second_ok_];
      second_ok_.SetEnabled(false);
      first_ok_.SetEnabled(true);
    };
    // The focus starts on the memo. The first Tab leads to cancel_, and the second skips the
    // disabled first_ok_ and lands on second_ok_.
    form_.FocusFirstControl();
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &second_ok_);

    clicks_.clear();
    key(Qt::Key_Return);
    ASSERT_EQ(Clicks(second_ok_), 1);
    EXPECT_EQ(QApplication::focusWidget(), &form_);
    // What a screen reader asks for: the window holds the focus.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&form_)->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&second_ok_)->state().focused);

    key(c.key, c.modifiers);
    // The click on second_ok_ that started the round counts as 1, and the key that follows adds
    // one more where the case names a button.
    EXPECT_EQ(AllClicks(), c.clicked != nullptr ? 2 : 1);
    if (c.clicked != nullptr) {
      EXPECT_EQ(Clicks(*c.clicked), 1);
    }
    // Tab goes on to retry_, the neighbour after second_ok_, and Shift+Tab back to first_ok_,
    // which can take the focus because the command has just enabled it. The other keys click a
    // button but leave the focus with the form.
    EXPECT_EQ(QApplication::focusWidget(), c.focus_after);
  }
}

TEST_F(FormKeyboardTest, FocusFirstControlSkipsDisabledControls) {
  // This order replaces the fixture's and begins with first_ok_, which is still disabled, so the
  // second entry gets the focus.
  form_.SetTabOrder({&first_ok_, &second_ok_, &memo_});
  form_.FocusFirstControl();
  EXPECT_EQ(QApplication::focusWidget(), &second_ok_);
}

TEST(FormShortCutTest, RunsFromEveryControlOfItsWindowOnly) {
  TForm form;
  form.SetPlacement(20, 20, 400, 200);
  auto* memo = new TMemo(&form);
  memo->SetBounds(8, 8, 200, 100);
  memo->SetText("Text");
  auto* button = new TBitBtn(&form);
  button->SetBounds(8, 120, 193, 25);
  int runs = 0;
  form.AddShortCut(QKeySequence(Qt::CTRL | Qt::Key_I), [&runs] { ++runs; });
  ASSERT_TRUE(test_support::ShowActive(form));

  // The memo comes first as the harder case, since it handles keys itself. One run from each
  // control makes 2.
  for (QWidget* focus : {static_cast<QWidget*>(memo), static_cast<QWidget*>(button)}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(memo->Text(), "Text");  // the memo typed nothing

  TForm other;
  other.SetPlacement(440, 20, 200, 100);
  // The first form is still open but no longer active, so the same keys must leave the count at 2.
  ASSERT_TRUE(test_support::ShowActive(other));
  QTest::keyClick(&other, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(runs, 2);
}

TEST(FormShortCutTest, AFailingHandlerIsShown) {
  TForm form;
  form.SetPlacement(20, 20, 200, 100);
  form.AddShortCut(QKeySequence(Qt::Key_F5), [] { throw Failure("Nicht jetzt."); });
  ASSERT_TRUE(test_support::ShowActive(form));
  // The answer is prepared before the key is pressed, because the box appears while keyClick runs.
  auto seen = test_support::AnswerNextMessageBox();
  QTest::keyClick(&form, Qt::Key_F5);
  EXPECT_TRUE(seen->shown);
  // The text of a Failure appears as it was thrown, without the words that lead in a standard
  // exception.
  EXPECT_EQ(seen->text, "Nicht jetzt.");
}

}  // namespace
}  // namespace platform
