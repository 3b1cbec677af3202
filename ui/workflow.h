// The workflow controller: the commands behind the window's buttons, step by
// step in their fixed order, with the enabling rules that offer the commands
// in the order clean, generate, switch layout, reset. Which commands are on
// offer is exactly which buttons are enabled; the output layout is exactly
// the layout button's caption. The controller builds no window; it works on
// the controls it is given and on the CodingState. When a command has ended,
// a screen reader is told its result in a short German sentence, through the
// status bar, which shows the same numbers.
#pragma once

#include <string_view>

#include "engine/coding.h"
#include "platform/bit_btn.h"
#include "platform/edit.h"
#include "platform/memo.h"
#include "platform/status_bar.h"
#include "platform/string_grid.h"
#include "ui/coding_state.h"

namespace ui {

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
    "Der Eingabetext ist zu lang: h\xF6"
    "chstens 65534 Zeichen, auch nach dem Ausschreiben "
    "der Ziffern und Umlaute!";
inline constexpr std::string_view kAttentionCaption = "Achtung";

inline constexpr int kCountColumn = 2;
inline constexpr int kCleanedCountPanel = 1;
inline constexpr int kBitCountPanel = 3;

class Workflow {
 public:
  Workflow(CodingState& state, const WorkflowControls& controls);

  void ClearInput();
  void CleanInput();
  void GenerateCode();
  void SwitchLayout();
  void ResetAll();

 private:
  void ShowAttention(std::string_view message);
  void Announce(std::string_view message);
  void ShowCleanStep(const coding::CleanStep& step);
  void ShowEncodeStep(const coding::EncodeStep& step);
  void WriteCountColumn();

  CodingState& state_;
  WorkflowControls controls_;
};

}  // namespace ui
