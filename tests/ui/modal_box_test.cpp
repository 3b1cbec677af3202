// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The window behind the message box: while the "Achtung" box is open, no
// button of the main window does anything, whatever sends the press. The
// mouse and the keyboard are kept away by Qt; a press through the
// accessibility interface (a screen reader, voice control) is not.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

class ModalBoxTest : public FormTest {
 protected:
  std::vector<platform::TBitBtn*> Buttons() const {
    return {form_->BitBtn1, form_->BitBtn2, form_->BitBtn3,
            form_->BitBtn4, form_->BitBtn5, form_->BitBtn6};
  }
  // Presses every button of the window the way a screen reader does and lets
  // the presses run out; Qt's press is an animated click of 100 ms.
  void PressAllThroughAccessibility() {
    for (platform::TBitBtn* button : Buttons()) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(iface, nullptr);
      ASSERT_NE(iface->actionInterface(), nullptr);
      iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    const bool done = QTest::qWaitFor([this] {
      for (platform::TBitBtn* button : Buttons()) {
        if (button->isDown()) return false;
      }
      return true;
    });
    ASSERT_TRUE(done);
  }
};

TEST_F(ModalBoxTest, AccessibilityPressesBehindTheBoxChangeNothing) {
  // Start a row where reset, generate and close are all on behind the box:
  // an empty input after a first clean ("Input empty (switch on)" needs a
  // generate too, so that the layout button is on as well).
  SetInput("");
  ASSERT_TRUE(Clean().has_value());
  Press(form_->BitBtn2);
  SetInput("");
  Flush();

  VisibleState while_open;
  bool pressed = false;
  const auto box = test_support::AnswerNextMessageBox([&] {
    while_open = ReadVisibleState(*form_);
    PressAllThroughAccessibility();
    pressed = !::testing::Test::HasFatalFailure();
    EXPECT_EQ(ReadVisibleState(*form_), while_open) << "a press ran a command behind the box";
    EXPECT_TRUE(form_->isVisible()) << "a press closed the window behind the box";
  });
  Press(form_->BitBtn4);
  QCoreApplication::processEvents();
  ASSERT_TRUE(box->shown);
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(form_->isVisible());
  // After the box, the clean command ends as usual: only its own last step.
  VisibleState expected = while_open;
  expected.Enabled[2] = true;  // "Eingabetext bereigen" is on again
  EXPECT_EQ(ReadVisibleState(*form_), expected);
}

TEST_F(ModalBoxTest, AccessibilityPressesWorkWhenNoBoxIsOpen) {
  // The same presses without a box reach the buttons, so the test above
  // shows the box, not a press that never works.
  SetInput("a");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_->BitBtn4);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !form_->BitBtn4->isDown(); }));
  EXPECT_EQ(form_->Memo1->Text(), "A");

  QAccessible::queryAccessibleInterface(form_->BitBtn1)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !form_->isVisible(); }));
}

// A box that the test did not ask to answer (here the "Achtung" box of an
// empty input, with no answer queued) fails the test at once with the box's
// text and is closed, instead of leaving the test waiting in its event loop.
TEST_F(ModalBoxTest, AnUnexpectedBoxFailsTheTestWithItsTextAndCloses) {
  SetInput("");
  EXPECT_NONFATAL_FAILURE(Press(form_->BitBtn4), "Die Eingabeseite darf nicht leer sein!");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(form_->BitBtn4->Enabled());
}

}  // namespace
}  // namespace ui::testing
