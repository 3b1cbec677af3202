#include "ui/evaluation_form.h"

#include <vector>

#include "platform/text/clipboard.h"
#include "platform/text/win1252_literal.h"

namespace ui {
namespace {

using platform::operator""_win1252;
using platform::TFont;

const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// Larger than the main window's letters, for a projector.
TFont Sans(int pixels, bool bold = false) { return {"MS Sans Serif", pixels, bold, false, {}}; }
const TFont kHeadingFont{"Times New Roman", 19, true, true, kMaroon};
const TFont kGridFont{"Courier New", 15, true, false, {}};

constexpr int kClientWidth = 1240;
constexpr int kClientHeight = 744;

// A label and its value box per row of the figures and of the readability box.
constexpr int kLabelLeft = 12;
constexpr int kValueLeft = 176;
constexpr int kValueWidth = 412;
constexpr int kValueHeight = 24;
constexpr int kFirstRowTop = 22;
constexpr int kRowStep = 28;

// The table: the fixed column of labels, then the columns of kSymbolColumns.
constexpr int kTableRows = static_cast<int>(coding::kSymbolCount) + 1;
constexpr std::array<int, kTableColumns> kColumnWidths = {72, 64, 64, 72, 56, 72, 170};
constexpr int kHeadHeight = 44;  // two lines
constexpr int kRowHeight = 22;

// "Rang Tabelle" shows as "Rang" over "Tabelle", so that the columns stay narrow.
std::string TwoLineHead(std::string_view head) {
  std::string text(head);
  if (const auto space = text.find(' '); space != std::string::npos) text[space] = '\n';
  return text;
}

}  // namespace

TEvaluationForm::TEvaluationForm(const CodingState& state) : state_(state) {
  SetCaption(kEvaluationCaption);
  SetPlacement(20, 20, kClientWidth, kClientHeight);
  SetFont(Sans(14));
  CreateBoxes();
  CreateValueRows();
  CreateTable();
  CreateButtons();

  std::vector<QWidget*> order(FigureValues.begin(), FigureValues.end());
  order.insert(order.end(), ReadabilityValues.begin(), ReadabilityValues.end());
  order.insert(order.end(), {Table, CopyButton, CloseButton});
  SetTabOrder(order);
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void TEvaluationForm::CreateBoxes() {
  struct BoxRow {
    platform::TGroupBox* TEvaluationForm::*member;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;
  };
  const BoxRow boxes[] = {
      {&TEvaluationForm::FiguresBox, 12, 64, 600, 256, "Kennzahlen"},
      {&TEvaluationForm::ReadabilityBox, 12, 328, 600, 194, "Lesbarkeit"},
      {&TEvaluationForm::TableBox, 624, 64, 604, 458, "Zeichen im Text und ihre Codes"},
      {&TEvaluationForm::ChartBox, 12, 530, 1216, 206, kChartTitle},
  };
  for (const BoxRow& row : boxes) {
    auto* box = new platform::TGroupBox(this);
    box->SetBounds(row.left, row.top, row.width, row.height);
    box->SetCaption(row.caption);
    this->*row.member = box;
  }

  struct TextRow {
    platform::TStaticText* TEvaluationForm::*member;
    QWidget* container;
    int left;
    int top;
    TFont font;
  };
  const TextRow texts[] = {
      {&TEvaluationForm::Heading, this, 12, 8, kHeadingFont},
      {&TEvaluationForm::Status, this, 12, 40, Sans(14)},
      {&TEvaluationForm::FiguresNote, FiguresBox, kLabelLeft, 218, Sans(13)},
      {&TEvaluationForm::TableNote, TableBox, 8, 406, Sans(12)},
  };
  for (const TextRow& row : texts) {
    auto* text = new platform::TStaticText(row.container);
    text->SetFont(row.font);
    text->SetPosition(row.left, row.top);
    this->*row.member = text;
  }
  Heading->SetCaption("Was der Code leistet – neben dem besten Code für denselben Text"_win1252);
  TableNote->SetCaption(kHuffmanNote);

  Chart = new platform::TBarChart(ChartBox);
  Chart->SetBounds(8, 24, 1200, 174);
  Chart->SetFont(Sans(12));
  Chart->SetColors(kNavy, kRed);
  Chart->SetAccessibleName("Balkendiagramm der Anteile");
}

void TEvaluationForm::CreateValueRows() {
  // The value's accessible name is its label, so that a screen reader reads
  // each value under the label it stands beside.
  auto create = [](QWidget* box, int index, std::string_view label_text,
                   platform::TStaticText*& label, platform::TEdit*& value) {
    const int top = kFirstRowTop + index * kRowStep;
    label = new platform::TStaticText(box);
    label->SetFont(Sans(15, true));
    label->SetCaption(label_text);
    label->SetPosition(kLabelLeft, top + 3);
    value = new platform::TEdit(box);
    value->SetBounds(kValueLeft, top, kValueWidth, kValueHeight);
    value->SetFont(Sans(15));
    value->SetReadOnly(true);
    value->SetAccessibleName(label_text);
  };
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    create(FiguresBox, static_cast<int>(i), kFigureRows[i].Label, FigureLabels[i], FigureValues[i]);
  }
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    create(ReadabilityBox, static_cast<int>(i), kReadabilityRows[i].Label, ReadabilityLabels[i],
           ReadabilityValues[i]);
  }
}

void TEvaluationForm::CreateTable() {
  Table = new platform::TStringGrid(TableBox, static_cast<int>(kTableColumns), kTableRows);
  Table->SetBounds(8, 24, 588, 376);  // the heads and 15 rows
  Table->SetFont(kGridFont);
  Table->SetDefaultRowHeight(kRowHeight);
  Table->SetRowHeight(0, kHeadHeight);
  for (std::size_t c = 0; c < kTableColumns; ++c) {
    const int col = static_cast<int>(c);
    Table->SetColWidth(col, kColumnWidths[c]);
    Table->SetCell(col, 0, TwoLineHead(kSymbolColumns[c].Head));
  }
  Table->SetAccessibleName("Zeichen im Text und ihre Codes");
}

void TEvaluationForm::CreateButtons() {
  struct ButtonRow {
    platform::TBitBtn* TEvaluationForm::*member;
    int left;
    int width;
    platform::TBitBtnKind kind;
    std::string_view caption;  // empty: the kind's caption
    void (TEvaluationForm::*handler)();
  };
  const ButtonRow buttons[] = {
      {&TEvaluationForm::CopyButton, 880, 210, platform::TBitBtnKind::bkCustom,
       "Als Tabelle &kopieren", &TEvaluationForm::CopyButtonClick},
      {&TEvaluationForm::CloseButton, 1100, 128, platform::TBitBtnKind::bkClose, "", nullptr},
  };
  for (const ButtonRow& row : buttons) {
    auto* button = new platform::TBitBtn(this);
    button->SetBounds(row.left, 8, row.width, 30);
    button->SetKind(row.kind);
    if (!row.caption.empty()) button->SetCaption(row.caption);
    if (row.handler != nullptr) button->OnClick = [this, h = row.handler] { (this->*h)(); };
    RegisterButton(*button);
    this->*row.member = button;
  }
}

void TEvaluationForm::Refresh() {
  evaluation_ = coding::Evaluate(state_.CleanedText, state_.CodeString);
  texts_ = FormatEvaluation(evaluation_);
  Status->SetCaption(texts_.Status);
  for (std::size_t i = 0; i < kFigureCount; ++i) FigureValues[i]->SetText(texts_.Figures[i]);
  FiguresNote->SetCaption(texts_.FiguresNote);
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    ReadabilityValues[i]->SetText(texts_.Readability[i]);
  }
  for (std::size_t r = 0; r < coding::kSymbolCount; ++r) {
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      Table->SetCell(static_cast<int>(c), static_cast<int>(r + 1), texts_.Table[r][c]);
    }
  }
  Chart->SetBars(texts_.Bars);
  Chart->SetScale(texts_.ChartMaximum, texts_.ChartTicks);
  Chart->SetAccessibleDescription(texts_.ChartDescription);
  CopyButton->SetEnabled(texts_.HasFigures);
}

void TEvaluationForm::CopyButtonClick() {
  if (texts_.HasFigures) platform::SetClipboardText(CopyText(evaluation_));
}

}  // namespace ui
