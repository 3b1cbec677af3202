// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/evaluation_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeySequence>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/pictures/picture_image.h"
#include "platform/text/clipboard.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"

namespace ui {
namespace {

using platform::operator""_win1252;
using platform::TFont;

using look::Sans;

// Small enough for half a small screen; every page scrolls below its room.
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 400;

// A label and its value box per row of the figures and of the readability box.
constexpr int kLabelWidth = 164;
constexpr int kValueWidth = 392;  // the longest value of the sample text fits
// At the window's smallest size a label and its value still fit side by
// side; the value's box scrolls its text there.
constexpr int kNarrowestValue = 220;
constexpr int kValueHeight = 24;
constexpr int kRowSpacing = 4;

// The table: the fixed column of labels, then the columns of kSymbolColumns.
constexpr int kTableRows = static_cast<int>(coding::kSymbolCount) + 1;
// As wide as the table may be at the default size, so that it needs no scroll
// bar there, with a few pixels to spare for the wider frames and margins of
// Windows' style.
constexpr std::array<int, kTableColumns> kColumnWidths = {72, 64, 64, 72, 56, 72, 156};
constexpr int kHeadHeight = 44;  // two lines
constexpr int kRowHeight = 22;
constexpr int kNoteWidth = 300;  // beside the table, at the least

// A tree's letters stay this large at the least, with both trees on the
// page, and with one tree alone, for the back row of a class.
constexpr int kScreenLetters = 10;
constexpr int kProjectorLetters = 15;

// The pictures as they go to the clipboard: in the pixels a window counts,
// then with twice as many image pixels, sharp on a printed worksheet.
constexpr QSize kChartImage(1200, 450);
constexpr QSize kTreesImage(1400, 900);
constexpr double kImagePixelRatio = 2.0;

// "Rang Tabelle" shows as "Rang" over "Tabelle", so that the columns stay narrow.
std::string TwoLineHead(std::string_view head) {
  std::string text(head);
  // Only the first space becomes a line break, as kHeadHeight has room for two lines; a head
  // without a space stays as it is.
  if (const auto space = text.find(' '); space != std::string::npos) text[space] = '\n';
  return text;
}

// A layout for `widget` without margins of its own.
template <class Layout>
Layout* FillWith(QWidget& widget) {
  auto* layout = new Layout(&widget);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

platform::TGroupBox* NewBox(QWidget& parent, std::string_view caption) {
  auto* box = new platform::TGroupBox(&parent);
  box->SetCaption(caption);
  return box;
}

// The rows of a group box: its caption above them, as the box draws it.
QGridLayout* RowsOf(platform::TGroupBox& box) {
  auto* rows = new QGridLayout(&box);
  const QMargins frame = box.contentsMargins();
  // The box's own margins already push the layout inwards, so they are subtracted. With 24 wanted
  // at the top, a frame of 20 leaves 4 to add, and one of 30 leaves 0 rather than a negative
  // margin.
  rows->setContentsMargins(12 - frame.left(), std::max(0, 24 - frame.top()), 12 - frame.right(),
                           std::max(0, 10 - frame.bottom()));
  rows->setHorizontalSpacing(12);
  rows->setVerticalSpacing(kRowSpacing);
  // The 12 pixels of spacing count towards the label's width: 152 + 12 = 164, so the values begin
  // at least kLabelWidth from the left of the rows.
  rows->setColumnMinimumWidth(0, kLabelWidth - 12);
  rows->setColumnStretch(1, 1);
  return rows;
}

// Side by side where the room is wide enough for both, one above the other
// otherwise; true where that changed.
bool Arrange(QBoxLayout& layout, int room, int both) {
  const auto direction = room >= both ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (layout.direction() == direction) return false;
  layout.setDirection(direction);
  return true;
}

platform::TStaticText* NewText(QWidget& parent, const TFont& font, bool wrap) {
  auto* text = new platform::TStaticText(&parent);
  text->SetFont(font);
  text->SetWordWrap(wrap);
  return text;
}

}  // namespace

TEvaluationForm::TEvaluationForm(const CodingState& state, const look::MainWindowPlace& main)
    : state_(state) {
  SetCaption(kEvaluationCaption);
  const QRect area = look::SecondWindowArea(look::SecondWindow::kEvaluation, main);
  SetPlacement(area.left(), area.top(), area.width(), area.height());
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  SetFont(Sans(14));
  Heading = NewText(*this, look::HeadingFont(), true);
  Heading->SetCaption("Was der Code leistet – neben dem besten Code für denselben Text"_win1252);
  Status = NewText(*this, Sans(14), true);
  CreatePages();
  CreateButtons();

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(10, 8, 10, 10);
  window->setSpacing(6);
  window->addWidget(Heading);
  window->addWidget(Status);
  window->addWidget(Pages, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyButton);
  buttons->addWidget(ImageButton);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  window->addLayout(buttons);

  std::vector<QWidget*> order(FigureValues.begin(), FigureValues.end());
  order.insert(order.end(), ReadabilityValues.begin(), ReadabilityValues.end());
  order.insert(order.end(),
               {Table, TableTree, OptimalTree, CopyButton, ImageButton, CloseButton, Pages});
  SetTabOrder(order);
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  // The pages in turn from anywhere in the window, the buttons included.
  for (const auto& [keys, forward] :
       {std::pair{QKeySequence::NextChild, true}, std::pair{QKeySequence::PreviousChild, false}}) {
    for (const QKeySequence& sequence : QKeySequence::keyBindings(keys)) {
      AddShortCut(sequence, [this, forward = forward] { Pages->SelectNextPage(forward); });
    }
  }
  UpdateImageButton();
}

void TEvaluationForm::CreatePages() {
  Pages = new platform::TPageControl(this);
  struct PageRow {
    std::string_view caption;
    void (TEvaluationForm::*create)(QWidget& page);
  };
  // The rows must stand in the order of EvaluationPage: ActivePageIndex is cast to that enum to
  // tell which page is shown.
  const PageRow pages[] = {
      {"Kenn&zahlen", &TEvaluationForm::CreateFiguresPage},
      {"&Tabelle", &TEvaluationForm::CreateTablePage},
      {"&Anteile", &TEvaluationForm::CreateChartPage},
      {"Co&debäume"_win1252, &TEvaluationForm::CreateTreesPage},
  };
  for (const PageRow& row : pages) (this->*row.create)(*Pages->AddPage(row.caption));
  // Set after the pages are added, because PagesChange uses ImageButton, and CreateButtons creates
  // that only later.
  Pages->OnChange = [this] { PagesChange(); };
}

void TEvaluationForm::CreateFiguresPage(QWidget& page) {
  FiguresScroll = new platform::TScrollBox(&page);
  FillWith<QVBoxLayout>(page)->addWidget(FiguresScroll);
  QWidget& content = *FiguresScroll->Content();
  FiguresBox = NewBox(content, "Kennzahlen");
  ReadabilityBox = NewBox(content, "Lesbarkeit");
  auto* column = new QVBoxLayout(&content);
  column->setContentsMargins(6, 6, 6, 6);
  figure_boxes_ = new QBoxLayout(QBoxLayout::TopToBottom);
  figure_boxes_->addWidget(FiguresBox, 1, Qt::AlignTop);
  figure_boxes_->addWidget(ReadabilityBox, 1, Qt::AlignTop);
  column->addLayout(figure_boxes_);
  column->addStretch(1);
  FiguresScroll->viewport()->installEventFilter(this);

  // The value's accessible name is its label, so that a screen reader reads
  // each value under the label it stands beside.
  auto create = [](QGridLayout& rows, int index, std::string_view label_text,
                   platform::TStaticText*& label, platform::TEdit*& value) {
    QWidget& box = *rows.parentWidget();
    label = NewText(box, Sans(15, true), false);
    label->SetCaption(label_text);
    value = new platform::TEdit(&box);
    value->SetFont(Sans(15));
    value->SetReadOnly(true);
    value->SetAccessibleName(label_text);
    value->setMinimumSize(kNarrowestValue, kValueHeight);
    rows.addWidget(label, index, 0, Qt::AlignLeft | Qt::AlignVCenter);
    rows.addWidget(value, index, 1);
  };
  QGridLayout& figures = *RowsOf(*FiguresBox);
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    create(figures, static_cast<int>(i), kFigureRows[i].Label, FigureLabels[i], FigureValues[i]);
  }
  FiguresNote = NewText(*FiguresBox, Sans(13), true);
  figures.addWidget(FiguresNote, static_cast<int>(kFigureCount), 0, 1, 2);
  QGridLayout& readability = *RowsOf(*ReadabilityBox);
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    create(readability, static_cast<int>(i), kReadabilityRows[i].Label, ReadabilityLabels[i],
           ReadabilityValues[i]);
  }
}

void TEvaluationForm::CreateTablePage(QWidget& page) {
  TableBox = NewBox(page, "Zeichen im Text und ihre Codes");
  auto* margins = FillWith<QVBoxLayout>(page);
  margins->setContentsMargins(6, 6, 6, 6);
  margins->addWidget(TableBox);
  Table = new platform::TStringGrid(TableBox, static_cast<int>(kTableColumns), kTableRows);
  Table->SetFont(look::GridFont());
  Table->SetDefaultRowHeight(kRowHeight);
  Table->SetRowHeight(0, kHeadHeight);
  for (std::size_t c = 0; c < kTableColumns; ++c) {
    const int col = static_cast<int>(c);
    Table->SetColWidth(col, kColumnWidths[c]);
    Table->SetCell(col, 0, TwoLineHead(kSymbolColumns[c].Head));
  }
  Table->SetAccessibleName("Zeichen im Text und ihre Codes");
  // No wider than its columns: the room beyond goes to the note. Narrower,
  // it scrolls sideways with a scroll bar of its own.
  Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  int width = 2 * Table->frameWidth() + Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (const int column : kColumnWidths) width += column;
  Table->setMaximumWidth(width);
  TableNote = NewText(*TableBox, Sans(12), true);
  TableNote->SetCaption(kHuffmanNote);
  QGridLayout& rows = *RowsOf(*TableBox);
  rows.setColumnMinimumWidth(0, 0);
  table_and_note_ = new QBoxLayout(QBoxLayout::TopToBottom);
  table_and_note_->setSpacing(12);
  table_and_note_->addWidget(Table, 1);
  // Without an alignment of its own: the layout then gives the wrapped note
  // the height it needs at its width.
  table_and_note_->addWidget(TableNote, 0);
  rows.addLayout(table_and_note_, 0, 0, 1, 2);
  TableBox->installEventFilter(this);
}

void TEvaluationForm::CreateChartPage(QWidget& page) {
  ChartScroll = new platform::TScrollBox(&page);
  FillWith<QVBoxLayout>(page)->addWidget(ChartScroll);
  QWidget& content = *ChartScroll->Content();
  Chart = new platform::TBarChart(&content);
  Chart->SetFont(Sans(12));
  Chart->SetTitle(kChartTitle, Sans(14));
  Chart->SetColors(look::BarColor(), look::HighlightColor());
  Chart->SetAccessibleName("Balkendiagramm der Anteile");
  Chart->setMinimumSize(400, 180);
  auto* column = new QVBoxLayout(&content);
  column->setContentsMargins(6, 6, 6, 6);
  column->addWidget(Chart, 1);
}

void TEvaluationForm::CreateTreesPage(QWidget& page) {
  TreesSplitter = new platform::TSplitter(&page, Qt::Horizontal);
  auto* margins = FillWith<QVBoxLayout>(page);
  margins->setContentsMargins(4, 4, 4, 4);
  margins->addWidget(TreesSplitter);
  struct TreeRow {
    platform::TScrollBox* TEvaluationForm::*scroll;
    platform::TCodeTree* TEvaluationForm::*tree;
    std::string_view name;
  };
  const TreeRow trees[] = {
      {&TEvaluationForm::TableTreeScroll, &TEvaluationForm::TableTree, kTableTreeName},
      {&TEvaluationForm::OptimalTreeScroll, &TEvaluationForm::OptimalTree, kOptimalTreeName},
  };
  for (const TreeRow& row : trees) {
    auto* scroll = new platform::TScrollBox(TreesSplitter);
    auto* tree = new platform::TCodeTree(scroll->Content());
    tree->SetFont(Sans(14));
    tree->SetColors({look::BarColor(), look::InnerSymbolColor(), look::FirstReadingColor(),
                     look::HighlightColor()});
    tree->SetAccessibleName(row.name);
    tree->setToolTip(platform::ToQString(kTreeAloneHint));
    tree->OnActivate = [this, tree] { TreeActivate(tree); };
    FillWith<QVBoxLayout>(*scroll->Content())->addWidget(tree);
    TreesSplitter->Add(scroll, 1);
    this->*row.scroll = scroll;
    this->*row.tree = tree;
  }
}

void TEvaluationForm::CreateButtons() {
  struct ButtonRow {
    platform::TBitBtn* TEvaluationForm::*member;
    platform::TBitBtnKind kind;
    std::string_view caption;  // empty: the kind's caption
    void (TEvaluationForm::*handler)();
  };
  const ButtonRow buttons[] = {
      {&TEvaluationForm::CopyButton, platform::TBitBtnKind::bkCustom, "Als Tabelle &kopieren",
       &TEvaluationForm::CopyButtonClick},
      {&TEvaluationForm::ImageButton, platform::TBitBtnKind::bkCustom, "Als &Bild kopieren",
       &TEvaluationForm::ImageButtonClick},
      {&TEvaluationForm::CloseButton, platform::TBitBtnKind::bkClose, "", nullptr},
  };
  for (const ButtonRow& row : buttons) {
    auto* button = new platform::TBitBtn(this);
    button->SetKind(row.kind);
    if (!row.caption.empty()) button->SetCaption(row.caption);
    // The handler is copied out of the row, which is gone by the time of a click. The close button
    // has no handler, so its OnClick is left unset here.
    if (row.handler != nullptr) button->OnClick = [this, h = row.handler] { (this->*h)(); };
    button->setMinimumHeight(30);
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
  FiguresNote->setVisible(!texts_.FiguresNote.empty());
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
  TableTree->SetTree(texts_.TableTree.Picture);
  TableTree->SetAccessibleDescription(texts_.TableTree.Description);
  OptimalTree->SetTree(texts_.OptimalTree.Picture);
  OptimalTree->SetAccessibleDescription(texts_.OptimalTree.Description);
  CopyButton->SetEnabled(texts_.HasFigures);
  UpdateImageButton();
}

void TEvaluationForm::CopyButtonClick() {
  // Asked again although the button is disabled without figures, since the public handler can also
  // be called directly.
  if (texts_.HasFigures) platform::SetClipboardText(CopyText(evaluation_));
}

// The picture of the page shown: the chart, or both trees side by side.
void TEvaluationForm::ImageButtonClick() {
  switch (static_cast<EvaluationPage>(Pages->ActivePageIndex())) {
    case EvaluationPage::kChart:
      if (!texts_.HasFigures) return;
      platform::SetClipboardImage(platform::PictureImage(
          kChartImage, kImagePixelRatio,
          [this](QPainter& painter, const QRect& area) { Chart->Paint(painter, area); }));
      return;
    case EvaluationPage::kTrees:
      if (!texts_.HasFigures) return;
      platform::SetClipboardImage(platform::PictureImage(
          kTreesImage, kImagePixelRatio, [this](QPainter& painter, const QRect& area) {
            const int half = area.width() / 2;
            TableTree->Paint(painter, QRect(area.left(), area.top(), half, area.height()));
            OptimalTree->Paint(
                painter, QRect(area.left() + half, area.top(), area.width() - half, area.height()));
          }));
      return;
    case EvaluationPage::kFigures:
    case EvaluationPage::kTable: return;
  }
}

void TEvaluationForm::PagesChange() { UpdateImageButton(); }

void TEvaluationForm::TreeActivate(platform::TCodeTree* tree) {
  platform::TScrollBox* own = tree == TableTree ? TableTreeScroll : OptimalTreeScroll;
  platform::TScrollBox* other = tree == TableTree ? OptimalTreeScroll : TableTreeScroll;
  const bool alone = other->isVisible();
  other->setVisible(!alone);
  tree->SetLeastLetters(alone ? kProjectorLetters : kScreenLetters);
  own->ensureVisible(0, 0);
  tree->setFocus(Qt::OtherFocusReason);
}

bool TEvaluationForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    const int room = static_cast<QResizeEvent*>(event)->size().width();
    if (watched == FiguresScroll->viewport()) {
      // Side by side only where both boxes have their values at full width.
      const int full = kValueWidth - kNarrowestValue;
      if (Arrange(*figure_boxes_, room,
                  FiguresBox->minimumSizeHint().width() +
                      ReadabilityBox->minimumSizeHint().width() + 2 * full +
                      2 * figure_boxes_->spacing())) {
        // The box sized its content for the old arrangement already.
        FiguresScroll->Refit();
      }
    } else if (watched == TableBox) {
      Arrange(*table_and_note_, room, Table->maximumWidth() + kNoteWidth + 40);
    }
  }
  return TForm::eventFilter(watched, event);
}

void TEvaluationForm::UpdateImageButton() {
  const auto page = static_cast<EvaluationPage>(Pages->ActivePageIndex());
  // Nothing to copy while there is nothing to evaluate.
  ImageButton->SetEnabled(texts_.HasFigures &&
                          (page == EvaluationPage::kChart || page == EvaluationPage::kTrees));
}

}  // namespace ui
