// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The second windows follow the workflow's signals: what the workflow tells
// after each command, and a window that is only registered (as a further
// window would be) being offered, made once, brought up to date while it is
// open and left alone while it is closed.
#include "ui/second_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

// A minimal second window that shows nothing and only counts its refreshes. The counter belongs to
// the test and is held by reference, so the test can read it before a window is made and after it
// is closed.
class CountingForm : public platform::TForm {
 public:
  explicit CountingForm(int& refreshes) : refreshes_(refreshes) {}
  void Refresh() { ++refreshes_; }

 private:
  int& refreshes_;
};

// Searches the application's top-level widgets by dynamic type; the class has no Q_OBJECT macro,
// which qobject_cast would need. A form that was made but is hidden or closed is passed over, so
// null means that none is on screen.
CountingForm* OpenCountingForm() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* form = dynamic_cast<CountingForm*>(window); form != nullptr && form->isVisible()) {
      return form;
    }
  }
  return nullptr;
}

class SecondWindowsTest : public FormTest {
 protected:
  // A workflow of its own on the window's controls, driven directly.
  void SetUp() override {
    FormTest::SetUp();
    workflow_ = std::make_unique<Workflow>(
        state_,
        WorkflowControls{*form_->Memo1, *form_->Memo2, *form_->Edit1, *form_->Edit2,
                         *form_->StatusBar1, *form_->StringGrid1, *form_->BitBtn2, *form_->BitBtn3,
                         *form_->BitBtn4, *form_->BitBtn5, *form_->BitBtn6},
        message_boxes_);
  }
  void TearDown() override {
    // The workflow works on controls that belong to form_, so it goes before the base class tears
    // down.
    workflow_.reset();
    FormTest::TearDown();
  }

  std::unique_ptr<Workflow> workflow_;
};

TEST_F(SecondWindowsTest, TheWorkflowTellsOfEveryCommandAndOfEachNewRecord) {
  struct Step {
    const char* name;
    std::function<void(Workflow&)> command;
    int cleans;   // CleanRecorded
    int encodes;  // EncodeRecorded
  };
  // The steps share one window and build on each other: generate encodes what clean left, and
  // clearing the input is what makes the last clean a refused one.
  const Step steps[] = {
      {"clean", [](Workflow& w) { w.CleanInput(); }, 1, 0},
      {"generate", [](Workflow& w) { w.GenerateCode(); }, 0, 1},
      {"switch layout", [](Workflow& w) { w.SwitchLayout(); }, 0, 0},
      {"reset", [](Workflow& w) { w.ResetAll(); }, 0, 0},
      {"clear input", [](Workflow& w) { w.ClearInput(); }, 0, 0},
      // Refused: no record, and the steps shown stay as they were.
      {"clean of an empty input",
       [](Workflow& w) {
         // Set up before the command, because the box appears while CleanInput runs, and held
         // until the command has returned.
         const auto box = test_support::AnswerNextMessageBox();
         w.CleanInput();
       },
       0, 0},
  };
  SetInput("Abc 1");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    QSignalSpy cleans(workflow_.get(), &Workflow::CleanRecorded);
    QSignalSpy encodes(workflow_.get(), &Workflow::EncodeRecorded);
    std::vector<std::string> order;
    // Both record signals leave the same word, as only their place before "done" matters here; the
    // spies tell which of the two was sent.
    const auto keep = [&order](const char* what) {
      return [&order, what] { order.push_back(what); };
    };
    const QMetaObject::Connection connections[] = {
        QObject::connect(workflow_.get(), &Workflow::CleanRecorded, keep("record")),
        QObject::connect(workflow_.get(), &Workflow::EncodeRecorded, keep("record")),
        QObject::connect(workflow_.get(), &Workflow::CommandDone, keep("done"))};
    step.command(*workflow_);
    // The slots write to this round's order, while the workflow lives on into the next round; left
    // connected, they would write to a destroyed vector.
    for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
    EXPECT_EQ(cleans.count(), step.cleans);
    EXPECT_EQ(encodes.count(), step.encodes);
    // A clean gives 1 + 0 records, so "record", "done"; a reset gives just "done". CommandDone
    // thus comes exactly once and last, even after a refused clean.
    std::vector<std::string> expected(static_cast<std::size_t>(step.cleans + step.encodes),
                                      "record");
    expected.emplace_back("done");
    EXPECT_EQ(order, expected);
  }
}

TEST_F(SecondWindowsTest, ARegisteredWindowOpensWhenOfferedAndFollowsTheCommandsWhileOpen) {
  SecondWindows windows(*workflow_);
  bool offered = false;
  int made = 0;
  int refreshes = 0;
  // The condition reads offered at each call, so the test can change the answer later without
  // registering again.
  const SecondWindows::WindowId id =
      windows.Add<CountingForm>([&offered] { return offered; },
                                [&made, &refreshes] {
                                  ++made;
                                  return std::make_unique<CountingForm>(refreshes);
                                });
  platform::TMenuItem& item = form_->PopupMenu1->AddItem("Weiteres ...");
  windows.AddMenuItem(id, item);

  windows.EnableMenuItems();
  EXPECT_FALSE(item.Enabled());
  // Called directly, past the disabled menu item: Open has to check the condition itself.
  windows.Open(id);
  EXPECT_EQ(made, 0) << "nothing to show yet";
  workflow_->ResetAll();
  EXPECT_EQ(refreshes, 0);

  offered = true;
  windows.EnableMenuItems();
  EXPECT_TRUE(item.Enabled());
  windows.Open(id);
  CountingForm* window = OpenCountingForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(refreshes, 1) << "up to date when it opens";

  SetInput("Abc");
  workflow_->CleanInput();
  // The clean sends both CleanRecorded and CommandDone, yet the count rises by one only, from 1 to
  // 2.
  EXPECT_EQ(refreshes, 2) << "after a command while open";
  windows.Open(id);
  EXPECT_EQ(made, 1) << "brought to the front, not made again";
  // Open refreshes a window that is already showing too, hence 3 with still one window made.
  EXPECT_EQ(refreshes, 3);

  window->close();
  workflow_->GenerateCode();
  EXPECT_EQ(refreshes, 3) << "a closed window waits until it opens again";
}

}  // namespace
}  // namespace ui::testing
