// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The two second windows as a teacher preparing a lesson meets them: where
// both open on a small screen, and the step window's status line, tab
// order, controls before any coding, and what a copy and a screen reader
// get from its texts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <vector>

#include "platform/text/win1252.h"
#include "tests/ui/form_fixture.h"
#include "ui/evaluation_form.h"
#include "ui/second_window_look.h"
#include "ui/steps_form.h"

namespace ui::testing {
namespace {

// A small screen: 1366 × 768 with a task bar of 40 pixels, and frames as
// wide as Windows draws them around a window's client area.
const QRect kWorkArea(0, 0, 1366, 728);
constexpr int kBorder = 8;
constexpr int kTitleBar = 31;

QRect Frame(const QWidget& window) {
  return QRect(window.pos(), window.size() + QSize(2 * kBorder, kTitleBar + kBorder));
}

// A paragraph long enough to wrap many times in the step window.
std::string LongText() {
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += "Der Kurs liest heute einen langen Text, Satz " + std::to_string(i) + " von zwoelf. ";
  return text;
}

class SecondWindowPlaceTest : public FormTest {
 protected:
  void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // A key pressed in the main window, with the main window active.
  void KeyInMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Activate(*form_);
    form_->Memo1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form_->Memo1, key, modifiers);
    Settle();
  }
  TStepsForm& Steps() {
    if (auto* steps = TopLevelWindow<TStepsForm>(kStepsCaption)) return *steps;
    ADD_FAILURE() << "no step window";
    std::abort();
  }
  TEvaluationForm& Evaluation() {
    if (auto* evaluation = TopLevelWindow<TEvaluationForm>(kEvaluationCaption)) return *evaluation;
    ADD_FAILURE() << "no evaluation window";
    std::abort();
  }
};

// Both windows by one rule: each frame on the small screen, clear of the
// main window's buttons, and the later one leaves the earlier one's title
// bar in view, whichever opens first.
TEST_F(SecondWindowPlaceTest, BothOpenOnASmallScreenWithoutHidingEachOther) {
  SetInput("ES IST");
  Clean();
  Press(form_->BitBtn2);
  KeyInMain(Qt::Key_F7);
  KeyInMain(Qt::Key_I, Qt::ControlModifier);
  const QRect steps = Frame(Steps());
  const QRect evaluation = Frame(Evaluation());
  for (const QRect& frame : {steps, evaluation}) {
    EXPECT_TRUE(kWorkArea.contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    EXPECT_GE(frame.width(), 600 + 2 * kBorder);
  }
  EXPECT_NE(steps.topLeft(), evaluation.topLeft());
  const QRect evaluation_title(evaluation.topLeft(), QSize(evaluation.width(), kTitleBar));
  EXPECT_FALSE(steps.intersects(evaluation_title)) << "the step window hides the other's title";
  const QPoint main_client = form_->pos() + QPoint(kBorder, kTitleBar);
  for (auto* button : form_->findChildren<QPushButton*>()) {
    const QRect at(main_client + button->mapTo(form_.get(), QPoint(0, 0)), button->size());
    EXPECT_FALSE(steps.intersects(at)) << button->text().toStdString();
  }
}

// Fresh program, a text, clean, F7, Escape, generate, F7 (the coding page),
// Alt+B: the clean's status line shows whole above its text view.
TEST_F(SecondWindowPlaceTest, TheCleansStatusLineShowsWholeWhenItsPageComesBack) {
  SetInput(LongText());
  Clean();
  KeyInMain(Qt::Key_F7);
  QTest::keyClick(&Steps(), Qt::Key_Escape);
  Settle();
  Press(form_->BitBtn2);
  KeyInMain(Qt::Key_F7);
  TStepsForm& steps = Steps();
  ASSERT_EQ(steps.Pages->ActivePageIndex(), 1);
  QTest::keyClick(steps.focusWidget(), Qt::Key_B, Qt::AltModifier);
  Settle();
  ASSERT_EQ(steps.Pages->ActivePageIndex(), 0);
  platform::TStaticText& status = *steps.CleanStatus;
  EXPECT_GE(status.height(), status.heightForWidth(status.width()));
  EXPECT_LE(status.geometry().bottom(), steps.CleanView->geometry().top());
}

// Top to bottom, left to right on each page: the texts and fields, the
// slider, the buttons from the left, then round to the tabs; the slider
// takes the focus when the window opens.
TEST_F(SecondWindowPlaceTest, TabWalksTheStepWindowTopToBottomLeftToRight) {
  SetInput("ES IST");
  Clean();
  Press(form_->BitBtn2);
  KeyInMain(Qt::Key_F7);
  TStepsForm& steps = Steps();
  Activate(steps);
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    steps.Pages->SetActivePageIndex(page);
    Settle();
    steps.TrackBar1->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> walked = {steps.TrackBar1};
    do {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked.push_back(QApplication::focusWidget());
    } while (walked.back() != steps.TrackBar1 && walked.size() < 20);
    // From the tabs round to the slider: every next control lies further
    // down, or in the same row further right.
    const auto tabs = std::find(walked.begin(), walked.end(), steps.Pages->tabBar());
    ASSERT_NE(tabs, walked.end());
    std::vector<QWidget*> order(tabs, walked.end() - 1);
    order.insert(order.end(), walked.begin(), tabs);
    EXPECT_EQ(order.back(), steps.CloseButton);
    for (std::size_t i = 1; i < order.size(); ++i) {
      const QRect a(order[i - 1]->mapTo(&steps, QPoint(0, 0)), order[i - 1]->size());
      const QRect b(order[i]->mapTo(&steps, QPoint(0, 0)), order[i]->size());
      const bool same_row = b.top() < a.bottom() && a.top() < b.bottom();
      EXPECT_TRUE(same_row ? b.left() > a.left() : b.top() >= a.bottom())
          << order[i - 1]->metaObject()->className() << " before "
          << order[i]->metaObject()->className();
    }
  }
}

// Before any coding the coding page has nothing to step through or play.
TEST_F(SecondWindowPlaceTest, BeforeCodingTheSliderAndPlayAreOff) {
  SetInput("ES IST");
  Clean();
  KeyInMain(Qt::Key_F7);
  TStepsForm& steps = Steps();
  EXPECT_TRUE(steps.TrackBar1->isEnabled());
  EXPECT_TRUE(steps.PlayButton->isEnabled());
  steps.Pages->SetActivePageIndex(1);
  Settle();
  EXPECT_FALSE(steps.TrackBar1->isEnabled());
  EXPECT_FALSE(steps.PlayButton->isEnabled());
  Press(form_->BitBtn2);
  Settle();
  EXPECT_TRUE(steps.TrackBar1->isEnabled());
  EXPECT_TRUE(steps.PlayButton->isEnabled());
}

// A copy of the whole text and a screen reader's text are the cleaned text
// itself, without a break at each place the view wraps.
TEST_F(SecondWindowPlaceTest, CopyAndScreenReaderGetTheTextWithoutTheViewsBreaks) {
  SetInput(LongText());
  Clean();
  KeyInMain(Qt::Key_F7);
  TStepsForm& steps = Steps();
  Activate(steps);
  ASSERT_GT(steps.CleanView->document()->blockCount(), 5) << "the view wraps the text";
  steps.CleanView->setFocus(Qt::TabFocusReason);
  QTest::keyClick(steps.CleanView, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(steps.CleanView, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_EQ(platform::ToWin1252(copied), state_.CleanedText);
  EXPECT_FALSE(copied.contains(u'\n'));

  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(steps.CleanView);
  ASSERT_NE(view, nullptr);
  QAccessibleTextInterface* text = view->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), static_cast<int>(state_.CleanedText.size()));
  EXPECT_EQ(platform::ToWin1252(text->text(0, text->characterCount())), state_.CleanedText);
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, static_cast<int>(state_.CleanedText.size()));
}

// The accessible objects of `interface` and below that say they have the focus.
int FocusedObjects(QAccessibleInterface* interface) {
  if (interface == nullptr) return 0;
  int focused = interface->state().focused ? 1 : 0;
  for (int i = 0; i < interface->childCount(); ++i) focused += FocusedObjects(interface->child(i));
  return focused;
}

// A screen reader finds one focused object in the window that has the
// focus and none in a window that is closed or in the background.
TEST_F(SecondWindowPlaceTest, OnlyTheActiveWindowReportsAFocusedObject) {
  SetInput("ES IST");
  Clean();
  Press(form_->BitBtn2);
  KeyInMain(Qt::Key_F7);
  KeyInMain(Qt::Key_I, Qt::ControlModifier);
  TStepsForm& steps = Steps();
  TEvaluationForm& evaluation = Evaluation();
  Activate(evaluation);
  EXPECT_EQ(FocusedObjects(QAccessible::queryAccessibleInterface(&evaluation)), 1);
  EXPECT_EQ(FocusedObjects(QAccessible::queryAccessibleInterface(&steps)), 0);
  evaluation.close();
  Activate(steps);
  Settle();
  EXPECT_EQ(FocusedObjects(QAccessible::queryAccessibleInterface(&evaluation)), 0);
  EXPECT_EQ(FocusedObjects(QAccessible::queryAccessibleInterface(&steps)), 1);
  steps.close();
  Settle();
  EXPECT_EQ(FocusedObjects(QAccessible::queryAccessibleInterface(&steps)), 0);
}

}  // namespace
}  // namespace ui::testing
