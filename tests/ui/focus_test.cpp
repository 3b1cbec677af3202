// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when a command disables the button that has
// it, met as a user meets it: real keys one after the other, each sent to
// wherever the previous one left the focus, message boxes answered with
// Enter. The focus is never set by hand between two keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "engine/coding.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

using platform::operator""_win1252;

class FocusTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Where Application::Run puts the focus when the window opens.
    form_->FocusFirstControl();
  }
  // A fresh window on a fresh coding state, for the next row of a table.
  void Restart() {
    form_.reset();
    state_ = CodingState{};
    SetUp();
  }

  // The window takes the keyboard again after a box closed, as a window
  // manager gives it back; Qt then restores the window's own focus.
  void Activate() {
    if (form_->isActiveWindow() || !form_->isVisible()) return;
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  // Where the next key goes.
  QWidget* Focus() {
    Activate();
    return QApplication::focusWidget();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Activate();
    QWidget* target = Focus();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
  }
  void Type(const char* text) {
    Activate();
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClicks(Focus(), text);
  }
  // The texts of the boxes answered so far, in the program's encoding.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const test_support::SeenBox& box : answerer_.seen())
      texts.push_back(platform::ToWin1252(QString::fromStdString(box.text)));
    return texts;
  }

  test_support::BoxAnswerer answerer_{Qt::Key_Return};
};

TEST_F(FocusTest, EnterEnterFromTheCleanButtonCleansThenCodesAndTheWindowStays) {
  const std::string sample = form_->Memo1->Text();
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), form_->BitBtn4);

  Key(Qt::Key_Return);  // "Eingabetext bereigen" cleans and disables itself
  EXPECT_EQ(form_->Memo1->Text(), coding::CleanText(sample, [](const coding::CleanStep&) {}));
  EXPECT_EQ(Focus(), form_.get()) << "the focus must not move on to another button";

  Key(Qt::Key_Return);  // the first enabled default button: "Codesatz generieren"
  EXPECT_FALSE(form_->Memo2->Text().empty());
  EXPECT_FALSE(form_->BitBtn2->Enabled());
  EXPECT_EQ(Focus(), form_.get());

  Key(Qt::Key_Return);  // no default button is enabled: nothing happens
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(Boxes().empty());

  // Tab goes on from the place of the button that lost the focus, the clean
  // button; both input buttons are off now.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), form_->BitBtn1);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), form_->Memo2);
}

TEST_F(FocusTest, KeysFromTheFormFollowTheWindowsKeyboardRules) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* (*focus_after)(TForm1&);  // null: the form keeps it
    bool input_cleared;
    bool reset;
  };
  // After a clean the focus is on the form; "Eingabetext löschen" is off.
  const Case cases[] = {
      {"Escape, cancel button off", Qt::Key_Escape, Qt::NoModifier, nullptr, false, false},
      {"W alone", Qt::Key_W, Qt::NoModifier, nullptr, true, true},
      {"Alt+W", Qt::Key_W, Qt::AltModifier, nullptr, true, true},
      {"X, nobody's mnemonic", Qt::Key_X, Qt::NoModifier, nullptr, false, false},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, [](TForm1& f) -> QWidget* { return f.BitBtn1; }, false,
       false},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier,
       [](TForm1& f) -> QWidget* { return f.Memo2; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetInput("a");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    ASSERT_EQ(Focus(), form_.get());
    Key(c.key, c.modifiers);
    EXPECT_EQ(Focus(), c.focus_after == nullptr ? form_.get() : c.focus_after(*form_));
    EXPECT_EQ(form_->Memo1->Text().empty(), c.input_cleared);
    EXPECT_EQ(form_->BitBtn4->Enabled(), c.reset);
    EXPECT_TRUE(form_->isVisible());
  }
}

TEST_F(FocusTest, EscapeFromTheFormClicksTheCancelButtonWhenItIsOn) {
  // Reset by its mnemonic while the form holds the focus: both input
  // buttons come back, the focus stays on the form.
  SetInput("a");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  Key(Qt::Key_W);
  ASSERT_TRUE(form_->BitBtn3->Enabled());
  EXPECT_EQ(Focus(), form_.get());
  Type("xyz");  // letters that are nobody's mnemonic type nothing anywhere
  EXPECT_EQ(form_->Memo1->Text(), "");
  form_->Memo1->SetText("kept?");
  Key(Qt::Key_Escape);
  EXPECT_EQ(form_->Memo1->Text(), "");
  EXPECT_EQ(Focus(), form_.get());
}

TEST_F(FocusTest, AfterEachRefusalAnsweredWithEnterTheWindowStaysAndTheKeysGoOn) {
  struct Case {
    const char* name;
    std::string input;
    std::string_view message;
  };
  const Case cases[] = {
      {"empty input", "", kEmptyInputMessage},
      {"too long input", std::string(65535, 'x'), kTooLongMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    SetInput(c.input);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), form_->BitBtn4);

    const std::size_t boxes_before = Boxes().size();
    Key(Qt::Key_Return);  // refused with the box, answered with Enter
    ASSERT_EQ(Boxes().size(), boxes_before + 1);
    EXPECT_EQ(Boxes().back(), c.message);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(Focus(), form_.get()) << "the focus must not land on \"Schließen\""_win1252;
    EXPECT_EQ(form_->Memo1->Text(), c.input);

    Key(Qt::Key_Return);  // the clean button is on again and is the default
    ASSERT_EQ(Boxes().size(), boxes_before + 2);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(Focus(), form_.get());

    // Back into the input from the clean button's place ("Eingabetext
    // löschen" is off), a new text, and forward to the clean button again.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), form_->Memo2);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), form_->Memo1);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("a");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), form_->BitBtn4);
    Key(Qt::Key_Return);
    EXPECT_EQ(form_->Memo1->Text(), "A");
    Key(Qt::Key_Return);
    EXPECT_EQ(form_->Memo2->Text(), "00000 ");
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(Boxes().size(), boxes_before + 2);
  }
}

}  // namespace
}  // namespace ui::testing
