#include "ui/main_form.h"

#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/text/win1252_literal.h"
#include "ui/sample_text.h"

namespace ui {
namespace {

using platform::operator""_win1252;
using platform::TBitBtnKind;
using platform::TFont;

const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

TFont TimesBoldItalic(int pixels, QColor color = QColor()) {
  return {"Times New Roman", pixels, true, true, color};
}
TFont CourierBold(int pixels, QColor color = QColor()) {
  return {"Courier New", pixels, true, false, color};
}

constexpr int kGridColumns = 4;
constexpr int kGridRows = 33;

}  // namespace

TForm1::TForm1(CodingState& state) : state_(state) {
  SetCaption(kFormCaption);
  SetPlacement(254, 116, 1126, 618);
  SetFont(platform::WindowFont());
  CreateControls();
  workflow_ = std::make_unique<Workflow>(
      state, WorkflowControls{*Memo1, *Memo2, *Edit1, *Edit2, *StatusBar1, *StringGrid1, *BitBtn2,
                              *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6});
  OnCreate = [this] { FormCreate(); };
}

void TForm1::CreateControls() {
  Panel1 = new platform::TPanel(this);
  Panel1->SetBounds(16, 16, 1097, 569);

  GroupBox1 = new platform::TGroupBox(Panel1);
  GroupBox1->SetBounds(8, 56, 697, 369);
  GroupBox1->SetCaption("Ein- und Ausgabe Parameter");
  GroupBox2 = new platform::TGroupBox(Panel1);
  GroupBox2->SetBounds(8, 432, 697, 129);
  GroupBox2->SetCaption("Ablaufsteuerung");
  GroupBox3 = new platform::TGroupBox(Panel1);
  GroupBox3->SetBounds(720, 56, 345, 505);
  GroupBox3->SetCaption("Codierungstabelle berechnen");

  CreateTexts();

  Edit1 = new platform::TEdit(GroupBox1);
  Edit1->SetBounds(608, 16, 81, 21);
  Edit1->SetEnabled(false);
  Edit1->SetAccessibleName("bereinigte Zeichenzahl");

  Memo1 = new platform::TMemo(GroupBox1);
  Memo1->SetBounds(8, 48, 681, 137);
  Memo1->SetColor(kNavy);
  Memo1->SetFont(CourierBold(16, kYellow));
  Memo1->SetLines(SampleText());
  Memo1->SetAccessibleName("Eingabetext");
  // No more than the clean command accepts: a longer text would only be
  // refused there, after the user waited for its paste.
  Memo1->SetPasteLimit(coding::kMaxTextLength);
  Memo1->OnPasteTooLong = [this] { Memo1PasteTooLong(); };

  Memo2 = new platform::TMemo(GroupBox1);
  Memo2->SetBounds(8, 224, 673, 137);
  Memo2->SetColor(kGreen);
  Memo2->SetFont(CourierBold(16, kWhite));
  Memo2->SetAccessibleName("Ausgabe-Code");
  // The program writes up to the longest code string there; a user's text
  // serves only as a length, and every length the layout switch can use
  // (modulo 65,536) is shorter.
  Memo2->SetPasteLimit(kLongestCodeString);
  Memo2->OnPasteTooLong = [this] { Memo2PasteTooLong(); };

  Edit2 = new platform::TEdit(GroupBox2);
  Edit2->SetBounds(608, 24, 73, 26);
  Edit2->SetFont(CourierBold(16));
  Edit2->SetEnabled(false);
  Edit2->SetAccessibleName("Anzahl der Ausgabe-Bits");

  CreateButtons();

  StringGrid1 = new platform::TStringGrid(GroupBox3, kGridColumns, kGridRows);
  StringGrid1->SetBounds(8, 32, 321, 457);
  StringGrid1->SetDefaultColWidth(70);
  StringGrid1->SetDefaultRowHeight(25);
  StringGrid1->SetFont(CourierBold(19));
  StringGrid1->SetAccessibleName("Codierungstabelle");

  StatusBar1 = new platform::TStatusBar(this, {150, 50, 150, 50, 50, 50, 50});
  StatusBar1->SetBounds(0, 599, 1126, 19);
  StatusBar1->SetPanelText(0, "Zeichenzahl bereinigt");
  StatusBar1->SetPanelText(2, "Anzahl der Ausgabe-Bits:");
  StatusBar1->SetAccessibleName("Statusleiste");
  SetStatusBar(*StatusBar1);

  SetTabOrder({Memo1, Memo2, BitBtn3, BitBtn4, BitBtn1, BitBtn2, BitBtn5, BitBtn6, StringGrid1});
  CreateEvaluationAccess();
}

void TForm1::CreateEvaluationAccess() {
  const QKeySequence keys(Qt::CTRL | Qt::Key_I);
  PopupMenu1 = new platform::TPopupMenu(*StringGrid1);
  PopupMenu1->OnPopup = [this] { PopupMenu1Popup(); };
  Auswertung1 = &PopupMenu1->AddItem("Auswertung ...");
  Auswertung1->SetShortCut(keys);
  Auswertung1->OnClick = [this] { Auswertung1Click(); };
  AddShortCut(keys, [this] { Auswertung1Click(); });
}

void TForm1::CreateTexts() {
  struct TextRow {
    platform::TStaticText* TForm1::*member;
    QWidget* container;
    int left;
    int top;
    std::string_view caption;
    TFont font;
  };
  const TFont window_font = platform::WindowFont();
  const TextRow texts[] = {
      {&TForm1::StaticText5, Panel1, 8, 16,
       "Tavik-Codierung mit vereinfachtem ASCII-Zeichensatz und Bitmuster",
       TimesBoldItalic(19, kMaroon)},
      {&TForm1::StaticText1, Panel1, 632, 24, "Begonnen am: ", TimesBoldItalic(13)},
      {&TForm1::StaticText3, Panel1, 720, 24, "21.6.2026 ", TimesBoldItalic(13, kGreen)},
      {&TForm1::StaticText2, Panel1, 840, 24, "Aktueller Arbeitsstand:", TimesBoldItalic(13)},
      {&TForm1::StaticText4, Panel1, 984, 24, "22.6.2026 ", TimesBoldItalic(13, kRed)},
      {&TForm1::StaticText6, GroupBox1, 8, 16,
       "... zugelassen sind ausschließlich Zeichen aus dem ANSI-Codesaatz (ASCII 255)"_win1252,
       TimesBoldItalic(13, kRed)},
      {&TForm1::StaticText8, GroupBox1, 464, 16, "bereinigte Zeichenzahl",
       TimesBoldItalic(13, kGreen)},
      {&TForm1::StaticText7, GroupBox1, 424, 200,
       "bereinigter Zeichensatz: A bis Z sowie  Space , . : - #", window_font},
      {&TForm1::StaticText9, GroupBox2, 472, 24, "Anzahl der Ausgabe-Bits:", window_font},
  };
  for (const TextRow& row : texts) {
    auto* text = new platform::TStaticText(row.container);
    text->SetFont(row.font);
    text->SetCaption(row.caption);
    text->SetPosition(row.left, row.top);
    this->*row.member = text;
  }
}

void TForm1::CreateButtons() {
  struct ButtonRow {
    platform::TBitBtn* TForm1::*member;
    QWidget* container;
    int left;
    int top;
    TBitBtnKind kind;
    std::string_view caption;  // empty: the kind's caption
    bool enabled;
    void (TForm1::*handler)();
  };
  // Listed in the window's order, which decides the default button that
  // Enter reaches: "Eingabetext bereigen" before "Codesatz generieren".
  const ButtonRow buttons[] = {
      {&TForm1::BitBtn3, GroupBox1, 8, 192, TBitBtnKind::bkCancel, "Eingabetext löschen"_win1252,
       true, &TForm1::BitBtn3Click},
      {&TForm1::BitBtn4, GroupBox1, 216, 192, TBitBtnKind::bkOK, "Eingabetext bereigen", true,
       &TForm1::BitBtn4Click},
      {&TForm1::BitBtn2, GroupBox2, 8, 24, TBitBtnKind::bkOK, "Codesatz generieren", false,
       &TForm1::BitBtn2Click},
      {&TForm1::BitBtn6, GroupBox2, 216, 24, TBitBtnKind::bkRetry, "", false,
       &TForm1::BitBtn6Click},
      {&TForm1::BitBtn5, GroupBox2, 8, 56, TBitBtnKind::bkIgnore, "Blocksatz schalten", false,
       &TForm1::BitBtn5Click},
      {&TForm1::BitBtn1, GroupBox2, 8, 88, TBitBtnKind::bkClose, "", true, nullptr},
  };
  for (const ButtonRow& row : buttons) {
    auto* button = new platform::TBitBtn(row.container);
    button->SetBounds(row.left, row.top, 193, 25);
    button->SetKind(row.kind);
    if (!row.caption.empty()) button->SetCaption(row.caption);
    button->SetEnabled(row.enabled);
    if (row.handler != nullptr) button->OnClick = [this, h = row.handler] { (this->*h)(); };
    RegisterButton(*button);
    this->*row.member = button;
  }
}

// After every command an open evaluation window shows the state anew.
void TForm1::BitBtn3Click() {
  workflow_->ClearInput();
  RefreshEvaluation();
}
void TForm1::BitBtn4Click() {
  workflow_->CleanInput();
  RefreshEvaluation();
}
void TForm1::BitBtn2Click() {
  workflow_->GenerateCode();
  RefreshEvaluation();
}
void TForm1::BitBtn5Click() {
  workflow_->SwitchLayout();
  RefreshEvaluation();
}
void TForm1::BitBtn6Click() {
  workflow_->ResetAll();
  RefreshEvaluation();
}

void TForm1::PopupMenu1Popup() { Auswertung1->SetEnabled(!state_.CodeString.empty()); }

void TForm1::Auswertung1Click() {
  // Nothing to open before "Codesatz generieren" wrote a code string.
  if (state_.CodeString.empty()) return;
  if (!evaluation_form_) evaluation_form_ = std::make_unique<TEvaluationForm>(state_);
  const bool first_showing = !evaluation_form_->isVisible();
  evaluation_form_->Refresh();
  if (first_showing) evaluation_form_->FocusFirstControl();
  evaluation_form_->show();
  evaluation_form_->raise();
  evaluation_form_->activateWindow();
}

void TForm1::RefreshEvaluation() {
  if (evaluation_form_ && evaluation_form_->isVisible()) evaluation_form_->Refresh();
}

void TForm1::Memo1PasteTooLong() { workflow_->InputPasteTooLong(); }
void TForm1::Memo2PasteTooLong() { workflow_->OutputPasteTooLong(); }

void TForm1::FormCreate() {
  const std::string_view heads[kGridColumns] = {"Index", "Zeichen", "Anzahl", "Binär"_win1252};
  for (int col = 0; col < kGridColumns; ++col) StringGrid1->SetCell(col, 0, heads[col]);
  for (unsigned rank = 1; rank <= coding::kSymbolCount; ++rank) {
    const coding::CodeEntry& entry = coding::EntryByRank(rank);
    const int row = static_cast<int>(rank);
    StringGrid1->SetCell(0, row, std::to_string(rank));
    StringGrid1->SetCell(1, row, entry.Label);
    StringGrid1->SetCell(3, row, entry.Code);
  }
}

}  // namespace ui
