// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_form.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "ui/decode_form.h"
#include "ui/evaluation_form.h"
#include "ui/help_access.h"
#include "ui/main_form_layout.h"
#include "ui/sample_text.h"
#include "ui/steps_form.h"

namespace ui {
namespace {

using layout::kStringGrid1;

// A template, so that it serves the different control classes, which need just a four-number
// SetBounds in common. The place counts from the control's parent.
template <class Control>
void Place(Control& control, const layout::Bounds& bounds) {
  control.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
}

// Where the second windows find their place beside this window.
constexpr look::MainWindowPlace kPlace{layout::kForm.left, layout::ButtonsRight()};

// Reads the form's pointers at the time of the call, so the panel and the group boxes must exist
// before a text or button row is placed.
QWidget* ContainerIn(TForm1& form, layout::Container container) {
  switch (container) {
    case layout::Container::kPanel1: return form.Panel1;
    case layout::Container::kGroupBox1: return form.GroupBox1;
    case layout::Container::kGroupBox2: return form.GroupBox2;
    case layout::Container::kGroupBox3: return form.GroupBox3;
  }
  return nullptr;
}

}  // namespace

// The order matters: the workflow takes references to finished controls, the second windows take
// the workflow, and the access methods register their windows with the second windows.
// CreateEvaluationAccess has to come first among these, since it makes the grid's context menu
// that the others extend.
TForm1::TForm1(platform::TMessageBoxes& boxes, CodingState& state) : state_(state), boxes_(boxes) {
  SetCaption(kFormCaption);
  SetPlacement(layout::kForm.left, layout::kForm.top, layout::kForm.width, layout::kForm.height);
  SetFont(platform::WindowFont());
  CreateControls();
  // The pointers are dereferenced here, so every control in this list must have been made by
  // CreateControls. BitBtn1 is not among them; its row has no handler either.
  workflow_ = std::make_unique<Workflow>(
      state,
      WorkflowControls{*Memo1, *Memo2, *Edit1, *Edit2, *StatusBar1, *StringGrid1, *BitBtn2,
                       *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6},
      boxes);
  second_windows_ = std::make_unique<SecondWindows>(*workflow_);
  CreateEvaluationAccess();
  CreateStepsAccess();
  CreateDecodeAccess();
  CreateHelpAccess();
  // The grid is filled when the form raises OnCreate, not during construction.
  OnCreate = [this] { FormCreate(); };
}

// Defined here because the header only declares HelpAccess, and destroying its unique_ptr needs
// the complete type.
TForm1::~TForm1() = default;

// Works from the outside in: the panel, the group boxes, then what sits in them. The tab order
// comes last, since it lists finished controls.
void TForm1::CreateControls() {
  Panel1 = new platform::TPanel(this);
  Place(*Panel1, layout::kPanel1);

  for (const layout::GroupBoxRow& row : layout::kGroupBoxes) {
    auto* box = new platform::TGroupBox(Panel1);
    Place(*box, row.bounds);
    box->SetCaption(row.caption);
    // The row names the member that receives the box. ContainerIn reads these members, so this
    // loop must end before CreateTexts and CreateButtons run.
    this->*row.member = box;
  }

  CreateTexts();

  Edit1 = new platform::TEdit(GroupBox1);
  Place(*Edit1, layout::kEdit1);
  // Disabled, as the count is for the program to write and not for the user to type.
  Edit1->SetEnabled(false);
  Edit1->SetAccessibleName("bereinigte Zeichenzahl");

  Memo1 = new platform::TMemo(GroupBox1);
  Place(*Memo1, layout::kMemo1.bounds);
  Memo1->SetColor(layout::ToQColor(layout::kMemo1.colour));
  Memo1->SetFont(layout::ToTFont(layout::kMemo1.font));
  Memo1->SetLines(SampleText());
  Memo1->SetAccessibleName("Eingabetext");
  // No more than the clean command accepts: a longer text would only be
  // refused there, after the user waited for its paste.
  Memo1->SetPasteLimit(coding::kMaxTextLength);
  Memo1->OnPasteTooLong = [this] { Memo1PasteTooLong(); };

  Memo2 = new platform::TMemo(GroupBox1);
  Place(*Memo2, layout::kMemo2.bounds);
  Memo2->SetColor(layout::ToQColor(layout::kMemo2.colour));
  Memo2->SetFont(layout::ToTFont(layout::kMemo2.font));
  Memo2->SetAccessibleName("Ausgabe-Code");
  // The program writes up to the longest code string there; a user's text
  // serves only as a length, and every length the layout switch can use
  // (modulo 65,536) is shorter.
  Memo2->SetPasteLimit(kLongestCodeString);
  Memo2->OnPasteTooLong = [this] { Memo2PasteTooLong(); };

  Edit2 = new platform::TEdit(GroupBox2);
  Place(*Edit2, layout::kEdit2);
  Edit2->SetFont(layout::ToTFont(layout::kEdit2Font));
  Edit2->SetEnabled(false);
  Edit2->SetAccessibleName("Anzahl der Ausgabe-Bits");

  CreateButtons();

  StringGrid1 = new platform::TStringGrid(GroupBox3, kStringGrid1.columns, kStringGrid1.rows);
  Place(*StringGrid1, kStringGrid1.bounds);
  StringGrid1->SetDefaultColWidth(kStringGrid1.col_width);
  StringGrid1->SetDefaultRowHeight(kStringGrid1.row_height);
  StringGrid1->SetFont(layout::ToTFont(kStringGrid1.font));
  StringGrid1->SetAccessibleName("Codierungstabelle");

  StatusBar1 =
      new platform::TStatusBar(this, std::vector<int>(std::begin(layout::kStatusPanelWidths),
                                                      std::end(layout::kStatusPanelWidths)));
  Place(*StatusBar1, layout::kStatusBar1);
  // The panel count comes from kStatusPanelWidths but also indexes kStatusPanelTexts, so the two
  // arrays must stay equally long, now seven entries each. A panel added to the widths alone would
  // read past the texts.
  for (int panel = 0; panel < StatusBar1->PanelCount(); ++panel) {
    const std::string_view text = layout::kStatusPanelTexts[panel];
    if (!text.empty()) StatusBar1->SetPanelText(panel, text);
  }
  StatusBar1->SetAccessibleName("Statusleiste");
  SetStatusBar(*StatusBar1);

  // Edit1 and Edit2 are left out, since disabled fields take no focus.
  SetTabOrder({Memo1, Memo2, BitBtn3, BitBtn4, BitBtn1, BitBtn2, BitBtn5, BitBtn6, StringGrid1});
}

// Makes the grid's context menu and its first entry. The steps, decoding and help entries follow
// in the order in which the constructor calls their methods.
void TForm1::CreateEvaluationAccess() {
  PopupMenu1 = new platform::TPopupMenu(*StringGrid1);
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  Auswertung1 = &PopupMenu1->AddItem(kEvaluationMenuCaption);
  // Nothing to evaluate before "Codesatz generieren" wrote a code string.
  evaluation_window_ = second_windows_->Add<TEvaluationForm>(
      [this] { return !state_.CodeString.empty(); },
      [this] { return std::make_unique<TEvaluationForm>(state_, kPlace); });
  // The evaluation has an entry in the grid's menu alone; the memos' menus get none.
  OpenWith(evaluation_window_, QKeySequence(Qt::CTRL | Qt::Key_I), {Auswertung1});
}

// Adds an entry to three menus, so PopupMenu1 must exist already. The memos' popup handlers set
// here also serve the decoding entries that CreateDecodeAccess adds later.
void TForm1::CreateStepsAccess() {
  Schritte1 = &PopupMenu1->AddItem(kStepsMenuCaption);
  Schritte2 = &Memo1->AddMenuItem(kStepsMenuCaption);
  Schritte3 = &Memo2->AddMenuItem(kStepsMenuCaption);
  Memo1->OnContextPopup = [this] { MemoContextPopup(); };
  Memo2->OnContextPopup = [this] { MemoContextPopup(); };
  // Nothing to replay before "Eingabetext bereigen" has run.
  steps_window_ = second_windows_->Add<TStepsForm>(
      [this] { return workflow_->Steps().CleanRan; },
      [this] { return std::make_unique<TStepsForm>(*workflow_, kPlace); });
  OpenWith(steps_window_, QKeySequence(Qt::Key_F7), {Schritte1, Schritte2, Schritte3});
}

// Leads the menu entries and the form's shortcut to the same Open call. The handlers copy the
// window's id, so they stay valid after this method returns, while `items` is needed only during
// the call.
void TForm1::OpenWith(SecondWindows::WindowId window, const QKeySequence& keys,
                      std::initializer_list<platform::TMenuItem*> items) {
  for (platform::TMenuItem* item : items) {
    item->SetShortCut(keys);
    item->OnClick = [this, window] { second_windows_->Open(window); };
    // Makes the entry known to the second windows, whose EnableMenuItems runs before a menu pops
    // up. An entry left out here would not follow its window's condition.
    second_windows_->AddMenuItem(window, *item);
  }
  AddShortCut(keys, [this, window] { second_windows_->Open(window); });
}

// Comes last, so that the help entry stands below the others in the three menus.
void TForm1::CreateHelpAccess() {
  help_ = std::make_unique<HelpAccess>(*this);
  help_->AddMenuItem(*PopupMenu1);
  help_->AddMenuItem(*Memo1);
  help_->AddMenuItem(*Memo2);
}

// A text's row holds a position but no size, which is why SetPosition is used here and not Place.
void TForm1::CreateTexts() {
  for (const layout::TextRow& row : layout::kTexts) {
    auto* text = new platform::TStaticText(ContainerIn(*this, row.container));
    text->SetFont(layout::ToTFont(row.font));
    text->SetCaption(row.caption);
    text->SetPosition(row.left, row.top);
    this->*row.member = text;
  }
}

// Goes through the rows in the table's order, which is also the order of registration with the
// form; moving a row can therefore change which button Enter reaches.
void TForm1::CreateButtons() {
  for (const layout::ButtonRow& row : layout::kButtons) {
    auto* button = new platform::TBitBtn(ContainerIn(*this, row.container));
    Place(*button, row.bounds);
    button->SetKind(row.kind);
    // An empty caption means that the button keeps the one of its kind, as for bkRetry and
    // bkClose.
    if (!row.caption.empty()) button->SetCaption(row.caption);
    button->SetEnabled(row.enabled);
    // BitBtn1's row has no handler, and calling through a null member pointer would be undefined,
    // so OnClick stays unset there. `h` is a copy of the pointer, which leaves the click
    // independent of the loop.
    if (row.handler != nullptr) button->OnClick = [this, h = row.handler] { (this->*h)(); };
    RegisterButton(*button);
    this->*row.member = button;
  }
}

void TForm1::BitBtn3Click() { workflow_->ClearInput(); }
void TForm1::BitBtn4Click() { workflow_->CleanInput(); }
void TForm1::BitBtn2Click() { workflow_->GenerateCode(); }
void TForm1::BitBtn5Click() { workflow_->SwitchLayout(); }
void TForm1::BitBtn6Click() { workflow_->ResetAll(); }

// Runs before the menu opens, so that the entries match the state at that moment and not the one
// at creation.
void TForm1::PopupMenu1Popup() { second_windows_->EnableMenuItems(); }

void TForm1::MemoContextPopup() { second_windows_->EnableMenuItems(); }

void TForm1::CreateDecodeAccess() {
  Decodieren1 = &PopupMenu1->AddItem(kDecodeMenuCaption);
  Decodieren2 = &Memo1->AddMenuItem(kDecodeMenuCaption);
  Decodieren3 = &Memo2->AddMenuItem(kDecodeMenuCaption);
  // Always offered: the table's code needs no text.
  decode_window_ = second_windows_->Add<TDecodeForm>([] { return true; },
                                                     [this] {
                                                       // The window gets a function that reads Memo2, not
                                                       // its text, so it sees the contents at the time it
                                                       // asks, even if they changed after it was made.
                                                       return std::make_unique<TDecodeForm>(
                                                           state_, [this] { return Memo2->Text(); },
                                                           boxes_, kPlace);
                                                     });
  OpenWith(decode_window_, QKeySequence(Qt::Key_F8), {Decodieren1, Decodieren2, Decodieren3});
}

void TForm1::Memo1PasteTooLong() { workflow_->InputPasteTooLong(); }
void TForm1::Memo2PasteTooLong() { workflow_->OutputPasteTooLong(); }

// Writes the part of the table that does not depend on a text. Column 2, the counts, is left
// alone.
void TForm1::FormCreate() {
  for (int col = 0; col < kStringGrid1.columns; ++col)
    StringGrid1->SetCell(col, 0, kStringGrid1.heads[col]);
  // Ranks start at 1 and row 0 holds the heads, so a rank is its own row number. The grid's 33
  // rows leave room for 32 symbols; a larger table needs more rows in the layout.
  for (unsigned rank = 1; rank <= coding::kSymbolCount; ++rank) {
    const coding::CodeEntry& entry = coding::EntryByRank(rank);
    const int row = static_cast<int>(rank);
    StringGrid1->SetCell(0, row, std::to_string(rank));
    StringGrid1->SetCell(1, row, entry.Label);
    StringGrid1->SetCell(3, row, entry.Code);
  }
}

}  // namespace ui
