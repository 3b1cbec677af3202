// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/form_fixture.h"

#include <QTest>
#include <sstream>

#include "platform/application/application.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "tests/support/message_box_answer.h"

namespace ui::testing {

// Reads the controls as they are and flushes nothing itself, so updates still pending are not
// forced in first; Snapshot() calls Flush() before it for that reason.
VisibleState ReadVisibleState(TForm1& form) {
  VisibleState state;
  state.Memo1 = form.Memo1->Text();
  state.Memo2 = form.Memo2->Text();
  state.Edit1 = form.Edit1->Text();
  state.Edit2 = form.Edit2->Text();
  state.Panel1 = form.StatusBar1->PanelText(1);
  state.Panel3 = form.StatusBar1->PanelText(3);
  // Grid row 0 is skipped, so the array index is one less than the row: row 1 fills Counts[0], and
  // the last row, kSymbolCount, fills the last element.
  for (int row = 1; row <= static_cast<int>(coding::kSymbolCount); ++row) {
    state.Counts[static_cast<std::size_t>(row - 1)] = form.StringGrid1->Cell(2, row);
  }
  // Filled by position: the order must match the one noted at VisibleState::Enabled, which
  // DescribeState prints as a row of 0s and 1s.
  state.Enabled = {form.BitBtn2->Enabled(), form.BitBtn3->Enabled(), form.BitBtn4->Enabled(),
                   form.BitBtn5->Enabled(), form.BitBtn6->Enabled()};
  state.LayoutCaption = form.BitBtn5->Caption();
  return state;
}

std::string DescribeState(const VisibleState& state) {
  std::ostringstream out;
  // Text of 80 bytes stays whole; 81 bytes become the first 77 plus "...", 80 again.
  auto shorten = [](const std::string& text) {
    return text.size() <= 80 ? text : text.substr(0, 77) + "...";
  };
  out << "Memo1=[" << shorten(state.Memo1) << "] Memo2=[" << shorten(state.Memo2)
      << "] Edit1=" << state.Edit1 << " Edit2=" << state.Edit2 << " Panel1=" << state.Panel1
      << " Panel3=" << state.Panel3 << " Enabled=";
  for (bool on : state.Enabled) out << (on ? '1' : '0');
  out << " Caption=" << state.LayoutCaption << " Counts=";
  for (const std::string& count : state.Counts) out << count << ',';
  return out.str();
}

std::optional<BoxSeen> AsWin1252(const test_support::SeenBox& box) {
  if (!box.shown) return std::nullopt;
  auto win1252 = [](const std::string& utf8) {
    return platform::ToWin1252(QString::fromStdString(utf8));
  };
  BoxSeen seen;
  seen.Title = win1252(box.title);
  seen.Text = win1252(box.text);
  seen.Icon = box.icon;
  seen.ButtonCount = static_cast<int>(box.buttons.size());
  // front() on an empty vector is undefined, so a box without buttons leaves FirstButton empty.
  if (!box.buttons.empty()) seen.FirstButton = win1252(box.buttons.front());
  return seen;
}

std::optional<BoxSeen> PressAnswering(platform::TBitBtn* button) {
  // Arranged before the click, because a modal box holds Click() until it is closed; the result is
  // read only afterwards.
  const auto box = test_support::AnswerNextMessageBox();
  button->Click();
  // A timer that found no box stays harmless; let it run out now.
  QCoreApplication::processEvents();
  return AsWin1252(*box);
}

void RecordingMessageBoxes::MessageBox(std::string_view text, std::string_view caption,
                                       unsigned flags) {
  // Recorded before the call is passed on, so the entry is there even while the box is still open.
  Calls.push_back("MessageBox " + std::string(caption) + ": " + std::string(text) + " (" +
                  std::to_string(flags) + ")");
  real_.MessageBox(text, caption, flags);
}

void RecordingMessageBoxes::NormalizeTopMosts() {
  Calls.emplace_back("NormalizeTopMosts");
  real_.NormalizeTopMosts();
}

void RecordingMessageBoxes::RestoreTopMosts() {
  Calls.emplace_back("RestoreTopMosts");
  real_.RestoreTopMosts();
}

// The test program's application object makes the calls, as the program's does.
FormTest::FormTest() : message_boxes_(*platform::Application) {}

void FormTest::SetUp() {
  form_ = std::make_unique<TForm1>(message_boxes_, state_);
  form_->FormCreate();
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void FormTest::TearDown() {
  // The window goes first, while the state_ and message_boxes_ it was built with still exist;
  // events left for other objects are then delivered here instead of during the next test.
  form_.reset();
  QCoreApplication::sendPostedEvents();
}

void FormTest::SetInput(std::string_view text) { form_->Memo1->SetText(text); }

void FormTest::Press(platform::TBitBtn* button) { button->Click(); }

std::optional<BoxSeen> FormTest::Clean() { return PressAnswering(form_->BitBtn4); }

void FormTest::Flush() { platform::PendingUpdates::Instance().FlushAll(); }

void FormTest::Settle() {
  Flush();
  QCoreApplication::processEvents();
}

MainWindowSnapshot FormTest::Snapshot() {
  Flush();
  // Filled by position in the order of MainWindowSnapshot's members. form_->focusWidget() is the
  // window's own focus child, which it keeps while another window is active, unlike
  // QApplication::focusWidget().
  return {ReadVisibleState(*form_), form_->focusWidget(), state_.CleanedText, state_.CodeString,
          state_.CurrentLength,     state_.BitCount,      state_.SymbolCounts};
}

}  // namespace ui::testing
