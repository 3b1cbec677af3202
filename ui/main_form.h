// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1: the program's main window. It builds the 25 controls at their fixed
// places, binds each button to its handler and fills the code-table grid when
// created; what the buttons do is the workflow controller's, which shows its
// message boxes through the service the window is given. The grid's context
// menu and Ctrl+I open the evaluation window once a code string exists; the
// memos' and the grid's context menus and F7 open the step window once a
// clean has run; the same menus and F8 open the decoding window at any
// time. The second windows follow the workflow's commands by themselves
// (SecondWindows); the command handlers know none of them. F1 and Shift+F1
// open the help and the window about the program from every window.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/application/message_boxes.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/static_text.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/string_grid.h"
#include "platform/text/win1252_literal.h"
#include "ui/coding_state.h"
#include "ui/second_windows.h"
#include "ui/workflow.h"

namespace ui {

using platform::operator""_win1252;

class HelpAccess;

inline constexpr std::string_view kFormCaption =
    "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252;

// The menu entries that open the second windows.
inline constexpr std::string_view kEvaluationMenuCaption = "Auswertung ...";
inline constexpr std::string_view kStepsMenuCaption = "Schritte ...";
inline constexpr std::string_view kDecodeMenuCaption = "Decodieren ...";

class TForm1 : public platform::TForm {
 public:
  // The workflow shows its message boxes through `boxes` (the application
  // object in the program).
  explicit TForm1(platform::TMessageBoxes& boxes, CodingState& state = ModuleCodingState());
  ~TForm1() override;

  // Handlers, one per control event.
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn2Click();
  void BitBtn5Click();
  void FormCreate();
  void BitBtn6Click();
  void PopupMenu1Popup();
  void MemoContextPopup();
  void Memo1PasteTooLong();
  void Memo2PasteTooLong();

  // Controls, owned by their Qt parents.
  platform::TPanel* Panel1;
  platform::TStaticText* StaticText5;
  platform::TStaticText* StaticText1;
  platform::TStaticText* StaticText3;
  platform::TStaticText* StaticText2;
  platform::TStaticText* StaticText4;
  platform::TGroupBox* GroupBox1;
  platform::TGroupBox* GroupBox2;
  platform::TGroupBox* GroupBox3;
  platform::TStaticText* StaticText6;
  platform::TStaticText* StaticText8;
  platform::TEdit* Edit1;
  platform::TMemo* Memo1;
  platform::TBitBtn* BitBtn3;
  platform::TBitBtn* BitBtn4;
  platform::TStaticText* StaticText7;
  platform::TMemo* Memo2;
  platform::TBitBtn* BitBtn2;
  platform::TBitBtn* BitBtn6;
  platform::TStaticText* StaticText9;
  platform::TEdit* Edit2;
  platform::TBitBtn* BitBtn5;
  platform::TBitBtn* BitBtn1;
  platform::TStringGrid* StringGrid1;
  platform::TStatusBar* StatusBar1;
  platform::TPopupMenu* PopupMenu1;  // the grid's context menu
  platform::TMenuItem* Auswertung1;  // "Auswertung ..."
  platform::TMenuItem* Schritte1;    // "Schritte ..." in the grid's context menu
  platform::TMenuItem* Schritte2;    // in Memo1's
  platform::TMenuItem* Schritte3;    // in Memo2's
  platform::TMenuItem* Decodieren1;  // "Decodieren ..." in the grid's context menu
  platform::TMenuItem* Decodieren2;  // in Memo1's
  platform::TMenuItem* Decodieren3;  // in Memo2's

 private:
  void CreateControls();
  void CreateTexts();
  void CreateButtons();
  void CreateEvaluationAccess();
  void CreateStepsAccess();
  // Binds `keys` and the menu entries `items` to opening `window`.
  void OpenWith(SecondWindows::WindowId window, const QKeySequence& keys,
                std::initializer_list<platform::TMenuItem*> items);
  // F8 and "Decodieren ..." in the context menus.
  void CreateDecodeAccess();
  // F1 and Shift+F1 everywhere, and "Hilfe ..." in the context menus.
  void CreateHelpAccess();

  CodingState& state_;
  std::unique_ptr<Workflow> workflow_;
  // The windows beside this one; each is made when first opened.
  std::unique_ptr<SecondWindows> second_windows_;
  SecondWindows::WindowId evaluation_window_ = 0;
  SecondWindows::WindowId steps_window_ = 0;
  SecondWindows::WindowId decode_window_ = 0;
  // Where the decoding window shows its message boxes.
  platform::TMessageBoxes& boxes_;
  // The help and the window about the program.
  std::unique_ptr<HelpAccess> help_;
};

}  // namespace ui
