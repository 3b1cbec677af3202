// A form's shortcut: it works from every control of the active window, a
// memo too, and from no other window.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/controls/bit_btn.h"
#include "platform/controls/failure.h"
#include "platform/controls/form.h"
#include "platform/controls/memo.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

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
  // The window must be active before any key is sent, since the shortcut depends on it.
  ASSERT_TRUE(test_support::ShowActive(form));

  for (QWidget* focus : {static_cast<QWidget*>(memo), static_cast<QWidget*>(button)}) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
  }
  // One run for the memo and one for the button.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(memo->Text(), "Text");  // the memo typed nothing

  TForm other;
  other.SetPlacement(440, 20, 200, 100);
  // Showing the second form takes the activation from the first, which still exists with its
  // shortcut, so a count that stays at 2 shows the key did not reach it.
  ASSERT_TRUE(test_support::ShowActive(other));
  QTest::keyClick(&other, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(runs, 2);
}

TEST(FormShortCutTest, AFailingHandlerIsShown) {
  TForm form;
  form.SetPlacement(20, 20, 200, 100);
  form.AddShortCut(QKeySequence(Qt::Key_F5), [] { throw Failure("Nicht jetzt."); });
  ASSERT_TRUE(test_support::ShowActive(form));
  // Must be waiting before F5 is pressed, because the box opens during that key press.
  auto seen = test_support::AnswerNextMessageBox();
  QTest::keyClick(&form, Qt::Key_F5);
  EXPECT_TRUE(seen->shown);
  // The box shows the failure's own message, with nothing added.
  EXPECT_EQ(seen->text, "Nicht jetzt.");
}

}  // namespace
}  // namespace platform
