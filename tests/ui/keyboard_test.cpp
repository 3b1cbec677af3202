// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter, Escape, mnemonics and the tab order, from each kind of focused
// control, through key events on the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

// The tests put the focus on a control with Focus, send a key with Key, then check the memos, the
// buttons or the next focus. The ASSERT checks inside these helpers return from the helper only.
// After such a failure the test is marked as failed but its body runs on.
class KeyboardTest : public FormTest {
 protected:
  void Focus(QWidget* widget) {
    // A message box that just closed may have left the window inactive.
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    widget->setFocus(Qt::OtherFocusReason);
    // A disabled or hidden widget doesn't take the focus. Without this check the key would go to
    // whatever had it before.
    ASSERT_TRUE(widget->hasFocus());
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The target is looked up anew for each key, so a key goes where the one before left the
    // focus. The tab test walks the whole window that way.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    test_support::AnswerNextMessageBox();  // in case the key opens one
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
  }
  // Brings the window into "Input empty": both default buttons enabled.
  void EnterInputEmpty() {
    SetInput("");
    ASSERT_TRUE(Clean().has_value());
    ASSERT_TRUE(form_->BitBtn4->Enabled());
    ASSERT_TRUE(form_->BitBtn2->Enabled());
  }
};

TEST_F(KeyboardTest, EscapeInAMemoLeavesTheInput) {
  for (QWidget* memo : {static_cast<QWidget*>(form_->Memo1), static_cast<QWidget*>(form_->Memo2)}) {
    Focus(memo);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form_->Memo1->Text().empty());
  }
}

TEST_F(KeyboardTest, EscapeFromAButtonOrTheGridClearsTheInput) {
  // The casts give the list one element type. A button pointer and a grid pointer have none in
  // common that the compiler could deduce.
  for (QWidget* focus :
       {static_cast<QWidget*>(form_->BitBtn4), static_cast<QWidget*>(form_->StringGrid1)}) {
    // The text is set again in each round because Escape emptied it in the round before.
    SetInput("Text");
    Focus(focus);
    Key(Qt::Key_Escape);
    EXPECT_EQ(form_->Memo1->Text(), "");
  }
}

TEST_F(KeyboardTest, EscapeDoesNothingWhileClearInputIsDisabled) {
  SetInput("a");
  Clean();
  // The text goes in after the clean, so a clear run by Escape would show as an empty memo.
  form_->Memo1->SetText("kept");
  Focus(form_->BitBtn2);
  Key(Qt::Key_Escape);
  EXPECT_EQ(form_->Memo1->Text(), "kept");
}

TEST_F(KeyboardTest, EnterInAMemoStartsANewLine) {
  form_->Memo1->Clear();
  Focus(form_->Memo1);
  QTest::keyClicks(form_->Memo1, "ab");
  Key(Qt::Key_Return);
  QTest::keyClicks(form_->Memo1, "c");
  EXPECT_EQ(form_->Memo1->Text(), "ab\r\nc");
  EXPECT_FALSE(form_->BitBtn2->Enabled());  // no clean ran
}

TEST_F(KeyboardTest, EnterOnAFocusedButtonClicksThatButton) {
  SetInput("a");
  Clean();
  Focus(form_->BitBtn6);
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->Memo1->Text(), "");  // reset ran, not generate
  EXPECT_FALSE(form_->BitBtn2->Enabled());
}

TEST_F(KeyboardTest, EnterFromTheGridClicksTheFirstEnabledDefaultButton) {
  EnterInputEmpty();
  // Both default buttons are on and the input is no longer empty, so the two outcomes differ: a
  // clean turns "a" into "A", a generate would fill Memo2.
  SetInput("a");
  Focus(form_->StringGrid1);
  // This is the Enter key of the number pad. The steps below use Key_Return, the main one, so both
  // are covered.
  Key(Qt::Key_Enter);
  EXPECT_EQ(form_->Memo1->Text(), "A");  // cleaned, not generated
  EXPECT_EQ(form_->Memo2->Text(), "");

  Focus(form_->StringGrid1);
  Key(Qt::Key_Return);  // now only "Codesatz generieren" is on
  EXPECT_EQ(form_->Memo2->Text(), "00000 ");

  Focus(form_->StringGrid1);
  Key(Qt::Key_Return);  // neither is on: nothing happens
  EXPECT_EQ(form_->Memo2->Text(), "00000 ");
}

TEST_F(KeyboardTest, MnemonicsWorkWithAltAnywhereAndAloneOnButtonsAndGrid) {
  struct Case {
    const char* name;
    QWidget* focus;
    Qt::KeyboardModifiers modifiers;
    bool resets;
  };
  // The button is off until a clean has run. The loop doesn't clean again, so its second and third
  // rows also need the mnemonic to work after an earlier reset.
  SetInput("a");
  Clean();
  const Case cases[] = {
      {"Alt+W from the input memo", form_->Memo1, Qt::AltModifier, true},
      {"W alone on a button", form_->BitBtn4, Qt::NoModifier, true},
      {"W alone on the grid", form_->StringGrid1, Qt::NoModifier, true},
      {"W alone in a memo types it", form_->Memo2, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetInput("x");
    Focus(c.focus);
    Key(Qt::Key_W, c.modifiers);
    EXPECT_EQ(form_->Memo1->Text().empty(), c.resets);
  }
  // Exactly one "w", from the last row: the three rows before it must not have typed theirs.
  EXPECT_EQ(form_->Memo2->Text(), "w");
}

TEST_F(KeyboardTest, MnemonicOfADisabledButtonIsIgnored) {
  SetInput("x");
  Focus(form_->Memo1);
  Key(Qt::Key_W, Qt::AltModifier);  // "Wiederholen" is off at start
  EXPECT_EQ(form_->Memo1->Text(), "x");
}

TEST_F(KeyboardTest, CloseByMnemonic) {
  for (auto [focus, modifiers] :
       {std::pair<QWidget*, Qt::KeyboardModifiers>{form_->Memo1, Qt::AltModifier},
        {form_->StringGrid1, Qt::NoModifier}}) {
    // The first round closes the window, so the second has to show and activate it again before a
    // control can take the focus.
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Focus(focus);
    Key(Qt::Key_C, modifiers);
    EXPECT_FALSE(form_->isVisible());
  }
}

TEST_F(KeyboardTest, TabVisitsTheEnabledControlsInOrderAndWraps) {
  struct Case {
    const char* name;
    bool all_buttons;
    std::vector<QWidget*> order;
  };
  auto f = form_.get();
  // Memo1 stands at both ends, so the last Tab checks the wrap. Seven entries mean six tabs.
  const std::vector<QWidget*> at_start = {f->Memo1,   f->Memo2,       f->BitBtn3, f->BitBtn4,
                                          f->BitBtn1, f->StringGrid1, f->Memo1};
  const std::vector<QWidget*> later = {f->Memo1,   f->Memo2,       f->BitBtn4,
                                       f->BitBtn1, f->BitBtn2,     f->BitBtn5,
                                       f->BitBtn6, f->StringGrid1, f->Memo1};
  for (const Case& c :
       {Case{"at start", false, at_start}, Case{"input empty, switch on", true, later}}) {
    SCOPED_TRACE(c.name);
    if (c.all_buttons) {
      // The generate needs BitBtn2, which is on only after a clean. Afterwards neither default
      // button is on, so the state is entered a second time to have both in the tab order.
      EnterInputEmpty();
      Press(form_->BitBtn2);
      EnterInputEmpty();
    }
    Focus(c.order.front());
    for (std::size_t i = 1; i < c.order.size(); ++i) {
      Key(Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), c.order[i]) << "after " << i << " tabs";
    }
    // The walk back starts from the last entry, where the tabs ended. With seven entries i starts
    // at 6 and the body sees 5 down to 0; the test before the decrement ends the loop without
    // using a wrapped index.
    for (std::size_t i = c.order.size() - 1; i-- > 0;) {
      Key(Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), c.order[i]) << "shift-tab back to " << i;
    }
  }
}

}  // namespace
}  // namespace ui::testing
