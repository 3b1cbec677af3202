// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh main window on a fresh coding state for each test, shown offscreen,
// with helpers that press buttons, answer the message box and read back the
// whole visible state. The window's message boxes go through a recorder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "platform/application/message_boxes.h"
#include "platform/text/win1252.h"
#include "tests/support/message_box_answer.h"
#include "ui/main_form.h"

namespace ui::testing {

// What a message box showed before the test closed it.
struct BoxSeen {
  std::string Title;
  std::string Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int ButtonCount = 0;
  std::string FirstButton;
};

// Everything of the window that the commands change.
struct VisibleState {
  std::string Memo1;
  std::string Memo2;
  std::string Edit1;
  std::string Edit2;
  std::string Panel1;
  std::string Panel3;
  std::array<std::string, coding::kSymbolCount> Counts;
  std::array<bool, 5> Enabled;  // BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6
  std::string LayoutCaption;

  bool operator==(const VisibleState&) const = default;
};

// The main window with its focus and the coding state behind it: what a
// second window must leave as it is.
struct MainWindowSnapshot {
  VisibleState visible;
  QWidget* focus = nullptr;
  std::string cleaned_text;
  std::string code_string;
  std::uint32_t current_length = 0;
  std::uint32_t bit_count = 0;
  coding::SymbolCounts counts{};

  bool operator==(const MainWindowSnapshot&) const = default;
};

VisibleState ReadVisibleState(TForm1& form);

// The top-level window titled `title` (Windows-1252), as a user finds it;
// null when there is none of that type.
template <class Window>
Window* TopLevelWindow(std::string_view title) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (platform::ToWin1252(window->windowTitle()) == title) {
      if (auto* found = dynamic_cast<Window*>(window)) return found;
    }
  }
  return nullptr;
}
std::string DescribeState(const VisibleState& state);

// What the shared box answerer saw, in the program's Windows-1252; nothing
// when no box opened.
std::optional<BoxSeen> AsWin1252(const test_support::SeenBox& box);
// Presses the button, answering a message box with its first button if one
// opens, and tells what the box showed.
std::optional<BoxSeen> PressAnswering(platform::TBitBtn* button);

// The window's message-box service in a test: writes down every call in
// order ("NormalizeTopMosts", "MessageBox Achtung: <text> (0)",
// "RestoreTopMosts") and then makes it on `real`, so that the box opens as
// in the program.
class RecordingMessageBoxes : public platform::TMessageBoxes {
 public:
  explicit RecordingMessageBoxes(platform::TMessageBoxes& real) : real_(real) {}

  void MessageBox(std::string_view text, std::string_view caption, unsigned flags) override;
  void NormalizeTopMosts() override;
  void RestoreTopMosts() override;

  std::vector<std::string> Calls;

 private:
  platform::TMessageBoxes& real_;
};

class FormTest : public ::testing::Test {
 protected:
  FormTest();
  void SetUp() override;
  void TearDown() override;

  // Sets the input memo as the user would leave it (lines joined by CR LF).
  void SetInput(std::string_view text);
  // Presses the button through its click, as a mouse click does.
  void Press(platform::TBitBtn* button);
  // Presses "Eingabetext bereigen" and answers a message box if one opens.
  std::optional<BoxSeen> Clean();
  void Flush();
  // Flushes pending updates and lets queued events run.
  void Settle();
  // Flushes pending updates, then reads the main window and the state.
  MainWindowSnapshot Snapshot();

  RecordingMessageBoxes message_boxes_;
  CodingState state_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace ui::testing
