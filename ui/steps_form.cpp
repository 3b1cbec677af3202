// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/steps_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/text/win1252_literal.h"
#include "ui/step_texts.h"

namespace ui {
namespace {

using platform::operator""_win1252;
using platform::TFont;

// Right of the main window's buttons on a 1366 x 768 screen, from its top
// edge down; the main window's buttons end about 700 pixels from the left.
constexpr int kLeft = 712;
constexpr int kTop = 0;
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 680;
constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 400;

// Larger than the main window's letters, for a projector.
TFont Sans(int pixels, bool bold = false) { return {"MS Sans Serif", pixels, bold, false, {}}; }

// The main window's memos: the input yellow on navy, the code white on green.
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const TFont kTextFont{"Courier New", 20, true, false, kYellow};
const TFont kCodeFont{"Courier New", 20, true, false, kWhite};
// The marks: a change in the memo's own text colour, its letters in the
// background colour; a step that keeps its character in grey; a removal as
// a bar in red.
const QColor kChangedMark = kYellow;
const QColor kUnchangedMark(192, 192, 192);
const QColor kRemovedMark(255, 64, 64);
const QColor kCodeMark = kWhite;

constexpr int kStartSpeed = 3;  // 10 steps per second
// Playing moves at most this often, several steps at a time when faster.
constexpr int kShortestTick = 40;

std::string SpeedCaption(int speed) {
  return std::to_string(speed) + (speed == 1 ? " Schritt je Sekunde" : " Schritte je Sekunde");
}

// A grid of read-only fields, two a row, each after its label; a field
// whose label comes last in an odd count spans the row.
template <std::size_t N>
QGridLayout* FieldGrid(const std::array<std::string_view, N>& labels,
                       std::array<platform::TEdit*, N>& values) {
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < N; ++i) {
    auto* label = new platform::TStaticText(nullptr);
    label->SetFont(Sans(14, true));
    label->SetCaption(std::string(labels[i]) + ":");
    auto* value = new platform::TEdit(nullptr);
    value->SetFont(Sans(14));
    value->SetReadOnly(true);
    value->SetAccessibleName(labels[i]);
    const int row = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    const bool spans = i + 1 == N && N % 2 == 1;
    grid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, column + 1, 1, spans ? 3 : 1);
    values[i] = value;
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return grid;
}

platform::TTextView* TextView(const TFont& font, const QColor& background, std::string_view name) {
  auto* view = new platform::TTextView(nullptr);
  view->SetFont(font);
  view->SetColor(background);
  view->SetAccessibleName(name);
  view->setMinimumHeight(60);
  return view;
}

platform::TStaticText* Label(std::string_view caption, const TFont& font) {
  auto* text = new platform::TStaticText(nullptr);
  text->SetFont(font);
  text->SetCaption(caption);
  text->setWordWrap(true);
  return text;
}

}  // namespace

TStepsForm::TStepsForm(const StepRecords& steps) : steps_(steps) {
  SetCaption(kStepsCaption);
  SetPlacement(kLeft, kTop, kClientWidth, kClientHeight);
  SetFont(Sans(14));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* layout = new QVBoxLayout(this);
  CreatePages();
  layout->addWidget(Pages, 1);
  TrackBar1 = new platform::TTrackBar(this);
  TrackBar1->SetAccessibleName("Schritt");
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  layout->addWidget(TrackBar1);
  layout->addLayout(CreateControlRow());

  std::vector<QWidget*> order = {TrackBar1, PlayButton, SpeedBox, Pages, CleanView};
  order.insert(order.end(), CleanValues.begin(), CleanValues.end());
  order.insert(order.end(), {CleanedView, CodeView});
  order.insert(order.end(), EncodeValues.begin(), EncodeValues.end());
  order.push_back(Huffman->Forest);
  order.insert(order.end(), Huffman->Values.begin(), Huffman->Values.end());
  order.insert(order.end(), {Huffman->ImageButton, CloseButton});
  SetTabOrder(order);
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  ShowRecords(true, true);
}

void TStepsForm::hideEvent(QHideEvent* event) {
  StopPlaying();
  TForm::hideEvent(event);
}

void TStepsForm::CreatePages() {
  Pages = new platform::TPageControl(this);
  Pages->SetAccessibleName("Schritte");
  CreateCleanPage(Pages->AddPage("&Bereinigen"));
  CreateEncodePage(Pages->AddPage("C&odieren"));
  Huffman = std::make_unique<THuffmanPage>(*Pages->AddPage("&Huffman"));
  Pages->OnChange = [this] { PagesChange(); };
}

void TStepsForm::CreateCleanPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  CleanStatus = Label("", Sans(14));
  layout->addWidget(CleanStatus);
  CleanView = TextView(kTextFont, kNavy, "Text nach dem Schritt");
  layout->addWidget(CleanView, 1);
  layout->addLayout(FieldGrid(kCleanFieldLabels, CleanValues));
}

void TStepsForm::CreateEncodePage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  EncodeStatus = Label("", Sans(14));
  layout->addWidget(EncodeStatus);
  layout->addWidget(Label("Bereinigter Text:", Sans(14, true)));
  CleanedView = TextView(kTextFont, kNavy, "Bereinigter Text");
  layout->addWidget(CleanedView, 1);
  layout->addWidget(Label("Codesatz bis hier:", Sans(14, true)));
  CodeView = TextView(kCodeFont, kGreen, "Codesatz bis hier");
  layout->addWidget(CodeView, 1);
  layout->addLayout(FieldGrid(kEncodeFieldLabels, EncodeValues));
}

QHBoxLayout* TStepsForm::CreateControlRow() {
  auto* row = new QHBoxLayout;
  PlayButton = new platform::TBitBtn(this);
  PlayButton->SetKind(platform::TBitBtnKind::bkCustom);
  PlayButton->SetCaption("&Abspielen");
  PlayButton->OnClick = [this] { PlayButtonClick(); };
  RegisterButton(*PlayButton);
  row->addWidget(PlayButton);

  SpeedLabel = Label("&Tempo:", Sans(14));
  SpeedLabel->setWordWrap(false);
  row->addWidget(SpeedLabel, 0, Qt::AlignVCenter);
  SpeedBox = new platform::TComboBox(this);
  std::vector<std::string> speeds;
  for (const int speed : kPlaySpeeds) speeds.push_back(SpeedCaption(speed));
  SpeedBox->SetItems(speeds);
  SpeedBox->SetAccessibleName("Tempo");
  SpeedLabel->setBuddy(SpeedBox);
  row->addWidget(SpeedBox);
  row->addStretch(1);

  CloseButton = new platform::TBitBtn(this);
  CloseButton->SetKind(platform::TBitBtnKind::bkClose);
  RegisterButton(*CloseButton);
  row->addWidget(CloseButton);

  PlayTimer = new platform::TTimer(this);
  PlayTimer->OnTimer = [this] { PlayTimerTimer(); };
  SpeedBox->OnChange = [this] { SpeedBoxChange(); };
  SpeedBox->SetItemIndex(kStartSpeed);
  return row;
}

void TStepsForm::Refresh() {
  const bool new_clean = steps_.CleansRecorded != cleans_shown_;
  const bool new_encode = steps_.EncodesRecorded != encodes_shown_;
  if (new_clean || new_encode) ShowRecords(new_clean, new_encode);
}

void TStepsForm::ShowRecords(bool new_clean, bool new_encode) {
  StopPlaying();
  cleans_shown_ = steps_.CleansRecorded;
  encodes_shown_ = steps_.EncodesRecorded;
  const coding::CleanStepRecord* clean = steps_.Clean ? &*steps_.Clean : nullptr;
  const coding::EncodeStepRecord* encode = steps_.Encode ? &*steps_.Encode : nullptr;
  CleanStatus->SetCaption(ui::CleanStatus(clean, steps_.CleanRan));
  EncodeStatus->SetCaption(ui::EncodeStatus(encode));
  if (new_clean) positions_[0] = static_cast<int>(StepCount(Page::kClean));
  positions_[1] = static_cast<int>(StepCount(Page::kEncode));
  if (encode != nullptr) {
    Huffman->SetText(encode->Text(), encode->StepCount());
  } else {
    Huffman->SetText(std::nullopt, 0);
  }
  positions_[2] = static_cast<int>(StepCount(Page::kHuffman));
  CleanedView->SetText(encode != nullptr ? encode->Text() : std::string_view());

  const Page page = new_encode && encode != nullptr ? Page::kEncode : Page::kClean;
  if (page != ShownPage()) {
    Pages->SetActivePageIndex(static_cast<int>(page));  // shows the page
  } else {
    ShowPage();
  }
}

std::uint32_t TStepsForm::StepCount(Page page) const {
  if (page == Page::kClean) return steps_.Clean ? steps_.Clean->StepCount() : 0;
  if (page == Page::kHuffman) return static_cast<std::uint32_t>(Huffman->StepCount());
  return steps_.Encode ? steps_.Encode->StepCount() : 0;
}

void TStepsForm::ShowPage() {
  const auto index = static_cast<std::size_t>(ShownPage());
  placing_ = true;
  TrackBar1->SetRange(0, static_cast<int>(StepCount(ShownPage())));
  TrackBar1->SetPosition(positions_[index]);
  placing_ = false;
  positions_[index] = TrackBar1->Position();
  ShowStep();
}

void TStepsForm::TrackBar1Change() {
  if (placing_) return;  // ShowPage shows the step once the slider is placed
  positions_[static_cast<std::size_t>(ShownPage())] = TrackBar1->Position();
  const std::string spoken = ShowStep();
  // While playing, a screen reader would hear of every step; it hears
  // where playing ends instead.
  if (!PlayTimer->Enabled()) TrackBar1->Announce(spoken);
}

void TStepsForm::PagesChange() {
  StopPlaying();
  ShowPage();
}

std::string TStepsForm::ShowStep() {
  const auto number = static_cast<std::uint32_t>(TrackBar1->Position());
  const std::string spoken = ShownPage() == Page::kClean    ? ShowCleanStep(number)
                             : ShownPage() == Page::kEncode ? ShowEncodeStep(number)
                                                            : Huffman->ShowStep(number);
  TrackBar1->SetAccessibleDescription(spoken);
  return spoken;
}

std::string TStepsForm::ShowCleanStep(std::uint32_t number) {
  if (!steps_.Clean) {
    CleanView->SetText("");
    CleanView->ClearMark();
    for (platform::TEdit* value : CleanValues) value->SetText("");
    return ui::CleanStatus(nullptr, steps_.CleanRan);
  }
  const coding::CleanStepRecord& record = *steps_.Clean;
  CleanView->SetText(record.TextAt(number).Joined());
  std::optional<coding::RecordedCleanStep> step;
  if (number > 0) step = record.StepAt(number);
  if (!step) {
    CleanView->ClearMark();
  } else if (step->Inserted.empty()) {
    CleanView->SetMark(step->Offset, 0, kRemovedMark);
  } else {
    const bool kept = step->First == coding::CleanRule::kUnchanged;
    CleanView->SetMark(step->Offset, step->Inserted.size(), kept ? kUnchangedMark : kChangedMark);
  }
  const CleanStepTexts texts = FormatCleanStep(step ? &*step : nullptr, record.StepCount());
  const std::string* values[] = {&texts.Number, &texts.Position, &texts.Before, &texts.After,
                                 &texts.Rule};
  for (std::size_t i = 0; i < CleanValues.size(); ++i) CleanValues[i]->SetText(*values[i]);
  return texts.Spoken;
}

std::string TStepsForm::ShowEncodeStep(std::uint32_t number) {
  if (!steps_.Encode) {
    CodeView->SetText("");
    CodeView->ClearMark();
    CleanedView->ClearMark();
    for (platform::TEdit* value : EncodeValues) value->SetText("");
    return ui::EncodeStatus(nullptr);
  }
  const coding::EncodeStepRecord& record = *steps_.Encode;
  CodeView->SetText(record.CodeStringAt(number));
  std::optional<coding::RecordedEncodeStep> step;
  if (number > 0) step = record.StepAt(number);
  if (step) {
    CleanedView->SetMark(number - 1, 1, kChangedMark);
    CodeView->SetMark(step->CodeStart, step->Code.size(), kCodeMark);
  } else {
    CleanedView->ClearMark();
    CodeView->ClearMark();
  }
  const EncodeStepTexts texts =
      FormatEncodeStep(step ? &*step : nullptr, record.StepCount(), record.BitCountAt(0));
  const std::string* values[] = {&texts.Number, &texts.Symbol, &texts.Code, &texts.Bits};
  for (std::size_t i = 0; i < EncodeValues.size(); ++i) EncodeValues[i]->SetText(*values[i]);
  return texts.Spoken;
}

void TStepsForm::PlayButtonClick() {
  if (PlayTimer->Enabled()) {
    StopPlaying();
    TrackBar1->Announce(ShowStep());
    return;
  }
  if (TrackBar1->Max() == 0) return;
  PlayButton->SetCaption("&Anhalten");
  PlayTimer->SetEnabled(true);
  // From the last step, playing starts again at the first.
  if (TrackBar1->Position() >= TrackBar1->Max()) TrackBar1->SetPosition(0);
}

void TStepsForm::PlayTimerTimer() {
  const int next = std::min(TrackBar1->Position() + steps_per_tick_, TrackBar1->Max());
  TrackBar1->SetPosition(next);
  if (next < TrackBar1->Max()) return;
  StopPlaying();
  TrackBar1->Announce(PlayEndText(static_cast<std::uint32_t>(TrackBar1->Max())));
}

void TStepsForm::SpeedBoxChange() {
  const int speed = kPlaySpeeds[static_cast<std::size_t>(std::max(0, SpeedBox->ItemIndex()))];
  const int interval = std::max(kShortestTick, 1000 / speed);
  steps_per_tick_ = std::max(1, speed * interval / 1000);
  PlayTimer->SetInterval(interval);
}

void TStepsForm::StopPlaying() {
  PlayTimer->SetEnabled(false);
  PlayButton->SetCaption("&Abspielen");
}

}  // namespace ui
