// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The workflow controller: the commands behind the window's buttons, step by
// step in their fixed order, with the enabling rules that offer the commands
// in the order clean, generate, switch layout, reset. Which commands are on
// offer is exactly which buttons are enabled; the output layout is exactly
// the layout button's caption. The controller builds no window: it works on
// the controls it is given, shows its message boxes through the message-box
// service it is given (TMessageBoxes) and keeps its data in the CodingState.
// When a command has ended, a screen reader is told its result in a short
// German sentence, through the status bar, which shows the same numbers.
// The steps of the last clean and of the last generate are recorded from the
// engine's reports as they come (StepRecords), for the step window. Whoever
// follows the commands (the second windows) listens to the controller's
// signals; the controller knows none of them.
#pragma once

#include <QObject>
#include <cstddef>
#include <string_view>

#include "engine/coding.h"
#include "platform/application/message_boxes.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/edit.h"
#include "platform/controls/memo.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/string_grid.h"
#include "platform/text/win1252_literal.h"
#include "ui/coding_state.h"
#include "ui/step_records.h"

namespace ui {

using platform::operator""_win1252;

// The window's elements the commands use.
struct WorkflowControls {
  platform::TMemo& Memo1;              // the input
  platform::TMemo& Memo2;              // the output
  platform::TEdit& Edit1;              // cleaned-character count
  platform::TEdit& Edit2;              // bit count
  platform::TStatusBar& StatusBar1;    // panel 1: count, panel 3: bits
  platform::TStringGrid& StringGrid1;  // column 2: the "Anzahl" column
  platform::TBitBtn& BitBtn2;          // "Codesatz generieren"
  platform::TBitBtn& BitBtn3;          // "Eingabetext löschen"
  platform::TBitBtn& BitBtn4;          // "Eingabetext bereigen"
  platform::TBitBtn& BitBtn5;          // layout switch
  platform::TBitBtn& BitBtn6;          // reset
};

inline constexpr std::string_view kEmptyInputMessage = "Die Eingabeseite darf nicht leer sein!";
inline constexpr std::string_view kTooLongMessage =
    "Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute!"_win1252;
// A paste into the output memo that would leave it longer than the longest
// code string the program writes there (kLongestCodeString).
inline constexpr std::string_view kOutputTooLongMessage =
    "Der eingefügte Text ist zu lang: das Ausgabefeld fasst höchstens 458738 Zeichen!"_win1252;
inline constexpr std::string_view kAttentionCaption = "Achtung";

// The longest code string: every symbol with the longest code, each code
// followed by its space. The output memo takes pastes up to this length.
inline constexpr std::size_t kLongestCodeString =
    coding::kMaxTextLength * (coding::kLongestCode + 1);
static_assert(kLongestCodeString == 458738, "kOutputTooLongMessage names the bound");

inline constexpr int kCountColumn = 2;
inline constexpr int kCleanedCountPanel = 1;
inline constexpr int kBitCountPanel = 3;

class Workflow : public QObject {
  Q_OBJECT

 public:
  // Shows its message boxes through `boxes`.
  Workflow(CodingState& state, const WorkflowControls& controls, platform::TMessageBoxes& boxes);

  void ClearInput();
  void CleanInput();
  void GenerateCode();
  void SwitchLayout();
  void ResetAll();

  // A paste the memo declined because it would leave the memo too long:
  // the message box says why. The input memo takes no more than the clean
  // command accepts, the output memo no more than the longest code string.
  void InputPasteTooLong();
  void OutputPasteTooLong();

  // The steps of the last clean and of the last generate.
  const StepRecords& Steps() const { return steps_; }

 signals:
  // A clean replaced the clean's steps (and dropped the generate's); sent
  // before the command's CommandDone.
  void CleanRecorded();
  // A generate replaced the generate's steps; sent before CommandDone.
  void EncodeRecorded();
  // One of the five commands behind the buttons has ended; not sent for a
  // command that a fault broke off.
  void CommandDone();

 private:
  void ShowAttention(std::string_view message);
  void Announce(std::string_view message);
  void ShowCleanStep(const coding::CleanStep& step);
  void ShowEncodeStep(const coding::EncodeStep& step);
  void WriteCountColumn();

  CodingState& state_;
  WorkflowControls controls_;
  platform::TMessageBoxes& boxes_;
  StepRecords steps_;
};

}  // namespace ui
