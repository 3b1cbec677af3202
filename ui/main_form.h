// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1: the program's main window. It builds the 25 controls at their fixed
// places, binds each button to its handler and fills the code-table grid when
// created; what the buttons do is the workflow controller's, which shows its
// message boxes through the service the window is given. The grid's context
// menu and Ctrl+I open the evaluation window once a code string exists; the
// memos' and the grid's context menus and F7 open the step window once a
// clean has run; the same menus and F8 open the decoding window at any
// time. Every command brings all three windows up to date.
#pragma once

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
#include "ui/workflow.h"

namespace ui {

using platform::operator""_win1252;

class TEvaluationForm;
class TStepsForm;
class TDecodeForm;

inline constexpr std::string_view kFormCaption =
    "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252;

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
  void Auswertung1Click();
  void MemoContextPopup();
  void Schritte1Click();
  void Decodieren1Click();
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
  // Brings an open evaluation window up to date with the state.
  void RefreshEvaluation();
  void CreateStepsAccess();
  // Brings an open step window up to date with the steps recorded.
  void RefreshSteps();
  void CreateDecodeAccess();
  // Brings an open decoding window up to date.
  void RefreshDecode();

  CodingState& state_;
  std::unique_ptr<Workflow> workflow_;
  // The evaluation window; none until it is first opened.
  std::unique_ptr<TEvaluationForm> evaluation_form_;
  // The step window; none until it is first opened.
  std::unique_ptr<TStepsForm> steps_form_;
  // The decoding window; none until it is first opened.
  std::unique_ptr<TDecodeForm> decode_form_;
  platform::TMessageBoxes& boxes_;
};

}  // namespace ui
