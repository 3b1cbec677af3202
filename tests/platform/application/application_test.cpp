// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

#include "platform/controls/bit_btn.h"
#include "platform/controls/failure.h"
#include "platform/controls/form.h"
#include "platform/controls/memo.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

// The tests of this suite share one main form with a memo and a button,
// the button first in the tab order.
class ApplicationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Only the first form created becomes the main form. If one already exists, creating another
    // would not replace it, so the existing one is kept.
    if (Application->MainForm() != nullptr) return;
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetPlacement(20, 20, 300, 200);
    auto* memo = new TMemo(form);
    memo->SetBounds(8, 8, 200, 100);
    auto* button = new TBitBtn(form);
    button->SetBounds(8, 120, 193, 25);
    // The memo is created first, so the button leads only because of this call. The test of Run
    // relies on it when it expects the focus on the button.
    form->SetTabOrder({button, memo});
  }
  static TForm& MainForm() { return *Application->MainForm(); }
};

TEST_F(ApplicationTest, MessageBoxWithFlagsZeroHasOneOkButtonAndNoIcon) {
  // The answer has to be arranged before the call, because MessageBox does not return until the
  // box is closed. Each arrangement serves one box, so it is made anew for the second.
  auto seen = test_support::AnswerNextMessageBox();

  Application->MessageBox("Die Eingabeseite darf nicht leer sein!", "Achtung", 0);
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->title, "Achtung");
  EXPECT_EQ(seen->text, "Die Eingabeseite darf nicht leer sein!");
  EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen->buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(seen->application_modal);
  EXPECT_EQ(seen->owner, &MainForm());

  seen = test_support::AnswerNextMessageBox();
  Application->MessageBox("Fehler", "Achtung", MB_ICONERROR);
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

TEST_F(ApplicationTest, NormalizeTopMostsNestsAndSparesTheMainForm) {
  QWidget tool;
  tool.setWindowFlag(Qt::WindowStaysOnTopHint);
  tool.show();
  // Held by pointer so that it can be destroyed between normalizing and restoring.
  auto doomed = std::make_unique<QWidget>();
  doomed->setWindowFlag(Qt::WindowStaysOnTopHint);
  // The main form gets the flag too; otherwise there would be nothing to show that it is spared.
  MainForm().setWindowFlag(Qt::WindowStaysOnTopHint);
  const auto on_top = [](const QWidget& w) {
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  };

  Application->NormalizeTopMosts();
  Application->NormalizeTopMosts();
  EXPECT_FALSE(on_top(tool));
  // Changing a window flag hides a Qt widget, so a visible window has to be shown again
  // afterwards.
  EXPECT_TRUE(tool.isVisible());
  EXPECT_TRUE(on_top(MainForm()));

  // RestoreTopMosts must cope with a window that was normalized and has since been deleted.
  doomed.reset();
  // Two calls to NormalizeTopMosts need two restores: the first leaves the window normal, the
  // second puts the flag back.
  Application->RestoreTopMosts();
  EXPECT_FALSE(on_top(tool));
  Application->RestoreTopMosts();
  EXPECT_TRUE(on_top(tool));
  EXPECT_TRUE(tool.isVisible());
  Application->RestoreTopMosts();  // one too many: no effect
  EXPECT_TRUE(on_top(tool));

  // The main form is shared by the suite, so the flag must not stay set for later tests.
  MainForm().setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

TEST_F(ApplicationTest, CreateFormRunsOnCreateOnceBeforeTheFormIsShown) {
  struct ProbeForm : TForm {
    ProbeForm() {
      OnCreate = [this] {
        ++created;
        shown_at_create = isVisible();
      };
    }
    int created = 0;
    // Starts as true so that the check for false passes only if OnCreate really ran.
    bool shown_at_create = true;
  };
  TForm* const main_before = Application->MainForm();
  ProbeForm* form = nullptr;
  Application->CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->created, 1);
  EXPECT_FALSE(form->shown_at_create);
  EXPECT_EQ(Application->MainForm(), main_before != nullptr ? main_before : form);
}

TEST_F(ApplicationTest, FailureInOnCreateIsShownAndTheFormStillExists) {
  struct FailingForm : TForm {
    FailingForm() {
      OnCreate = [] { throw Failure("Das Gitter fehlt."); };
    }
  };
  // Arranged before CreateForm because the box opens inside that call, while OnCreate is failing.
  auto seen = test_support::AnswerNextMessageBox();
  FailingForm* form = nullptr;
  Application->CreateForm(form);
  EXPECT_NE(form, nullptr);
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text, "Das Gitter fehlt.");
  EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

TEST_F(ApplicationTest, FailureEscapingAnyEventHandlerIsShownAndTheLoopGoesOn) {
  bool later_event_ran = false;
  QTimer::singleShot(0, [] { throw Failure("Zeitgeber gescheitert."); });
  auto seen = test_support::AnswerNextMessageBox();  // queued after the failure
  QTimer::singleShot(0, [&] { later_event_ran = true; });
  QCoreApplication::processEvents();
  // A second pass gives events queued during the first one their turn.
  QCoreApplication::processEvents();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text, "Zeitgeber gescheitert.");
  EXPECT_TRUE(later_event_ran);
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenItClosesEvenWithOtherWindowsOpen) {
  // By default Qt ends its loop when the last window closes. With this one still open, Run can
  // return only because the main form closed.
  QWidget other;
  other.show();
  bool visible = false;
  QWidget* focus = nullptr;
  // Queued before Run, so it fires once the loop is running; it records the state first, since
  // closing the form changes it.
  QTimer::singleShot(0, [&] {
    visible = MainForm().isVisible();
    focus = MainForm().focusWidget();
    MainForm().close();
  });
  // Only ends a Run that failed to return; destroyed with the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(10000);

  EXPECT_EQ(Application->Run(), 0);
  // The timer still pending proves that closing the form ended the loop, not the guard's exit
  // after 10 seconds.
  EXPECT_TRUE(guard.isActive());
  EXPECT_TRUE(visible);
  ASSERT_NE(focus, nullptr);
  EXPECT_NE(dynamic_cast<TBitBtn*>(focus), nullptr);  // first in the tab order
  EXPECT_FALSE(MainForm().isVisible());
}

}  // namespace
}  // namespace platform
