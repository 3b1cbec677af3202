// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/steps_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text/win1252_literal.h"
#include "ui/step_texts.h"

namespace ui {
namespace {

using platform::operator""_win1252;
using platform::TFont;

// Both minimums lie below the size the window opens with: SecondWindowArea gives kSteps 640 by 680
// - 31 = 649 pixels.
constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 400;

using look::Sans;

// A grid of read-only fields, two a row, each after its label; a field
// whose label comes last in an odd count spans the row.
template <std::size_t N>
QGridLayout* FieldGrid(const std::array<std::string_view, N>& labels,
                       std::array<platform::TEdit*, N>& values) {
  // The grid and its widgets are made without a parent; Qt hands them to the page when the caller
  // adds the grid to the page's layout.
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < N; ++i) {
    auto* label = new platform::TStaticText(nullptr);
    label->SetFont(Sans(14, true));
    label->SetCaption(std::string(labels[i]) + ":");
    auto* value = new platform::TEdit(nullptr);
    value->SetFont(Sans(14));
    value->SetReadOnly(true);
    value->SetAccessibleName(labels[i]);
    // Labels stand in columns 0 and 2, values in 1 and 3: field 3 goes to row 1 with its label in
    // column 2 and its value in column 3.
    const int row = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    // With five fields, the last (i = 4) stands alone in row 2, and its value takes columns 1 to
    // 3.
    const bool spans = i + 1 == N && N % 2 == 1;
    grid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, column + 1, 1, spans ? 3 : 1);
    values[i] = value;
  }
  // Only the value columns stretch, so the two share the spare width equally.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return grid;
}

platform::TTextView* TextView(const TFont& font, const QColor& background, std::string_view name) {
  auto* view = new platform::TTextView(nullptr);
  view->SetFont(font);
  view->SetColor(background);
  view->SetAccessibleName(name);
  // Keeps some lines of text in view when the window is made small.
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

TStepsForm::TStepsForm(const Workflow& workflow, const look::MainWindowPlace& main)
    : steps_(workflow.Steps()) {
  // The signals only set flags; the new records are shown by the next ShowRecords, so a hidden
  // window does no work for them.
  connect(&workflow, &Workflow::CleanRecorded, this, [this] { new_clean_ = true; });
  connect(&workflow, &Workflow::EncodeRecorded, this, [this] { new_encode_ = true; });
  SetCaption(kStepsCaption);
  const QRect area = look::SecondWindowArea(look::SecondWindow::kSteps, main);
  SetPlacement(area.left(), area.top(), area.width(), area.height());
  SetFont(Sans(14));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* layout = new QVBoxLayout(this);
  // The order of creation matters: the Player made in CreateControlRow takes a reference to
  // TrackBar1, and ShowRecords at the end needs the pages, the slider and the Player.
  CreatePages();
  layout->addWidget(Pages, 1);
  TrackBar1 = new platform::TTrackBar(this);
  TrackBar1->SetAccessibleName("Schritt");
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  layout->addWidget(TrackBar1);
  layout->addLayout(CreateControlRow());

  // Top to bottom, left to right: each page's text and fields, the slider,
  // the row of buttons, then round to the tabs. The slider has the focus
  // when the window opens.
  std::vector<QWidget*> order = {CleanView};
  order.insert(order.end(), CleanValues.begin(), CleanValues.end());
  order.insert(order.end(), {CleanedView, CodeView});
  order.insert(order.end(), EncodeValues.begin(), EncodeValues.end());
  order.push_back(Huffman->Forest);
  order.insert(order.end(), Huffman->Values.begin(), Huffman->Values.end());
  order.push_back(Huffman->ImageButton);
  order.insert(order.end(), {TrackBar1, PlayButton, SpeedBox, CloseButton, Pages});
  SetTabOrder(order);
  SetActiveControl(TrackBar1);
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  // Commands may have run before this window was made and their signals were missed, so both
  // records count as new. If a generate's steps exist, the window therefore opens on their page.
  new_clean_ = new_encode_ = true;
  ShowRecords();
}

void TStepsForm::hideEvent(QHideEvent* event) {
  // Without this the clock would go on moving the slider of a window that is closed or hidden.
  player_->Stop();
  TForm::hideEvent(event);
}

void TStepsForm::CreatePages() {
  Pages = new platform::TPageControl(this);
  Pages->SetAccessibleName("Schritte");
  // The pages must be added in the order of the Page values, which serve as page index and as
  // index into positions_.
  CreateCleanPage(Pages->AddPage("&Bereinigen"));
  CreateEncodePage(Pages->AddPage("C&odieren"));
  Huffman = std::make_unique<THuffmanPage>(*Pages->AddPage("&Huffman"));
  // Bound after the pages are added, because PagesChange uses player_ and TrackBar1, which the
  // constructor makes only later.
  Pages->OnChange = [this] { PagesChange(); };
}

void TStepsForm::CreateCleanPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  CleanStatus = Label("", Sans(14));
  layout->addWidget(CleanStatus);
  CleanView = TextView(look::TextFont(), look::TextBackground(), "Text nach dem Schritt");
  layout->addWidget(CleanView, 1);
  layout->addLayout(FieldGrid(kCleanFieldLabels, CleanValues));
}

void TStepsForm::CreateEncodePage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  EncodeStatus = Label("", Sans(14));
  layout->addWidget(EncodeStatus);
  layout->addWidget(Label("Bereinigter Text:", Sans(14, true)));
  CleanedView = TextView(look::TextFont(), look::TextBackground(), "Bereinigter Text");
  // The same stretch as CodeView below, so that the two texts share the height equally.
  layout->addWidget(CleanedView, 1);
  layout->addWidget(Label("Codesatz bis hier:", Sans(14, true)));
  CodeView = TextView(look::CodeFont(), look::CodeBackground(), "Codesatz bis hier");
  layout->addWidget(CodeView, 1);
  layout->addLayout(FieldGrid(kEncodeFieldLabels, EncodeValues));
}

QHBoxLayout* TStepsForm::CreateControlRow() {
  const PlayRow row = MakePlayRow(*this);
  PlayButton = row.play;
  SpeedLabel = row.speed_label;
  SpeedBox = row.speed;
  CloseButton = row.close;
  PlayTimer = row.timer;
  player_ =
      std::make_unique<Player>(row, *TrackBar1, [this](Player::Ended how) { PlayEnded(how); });
  return row.layout;
}

void TStepsForm::Refresh() {
  // With nothing new the slider stays where the user left it, and playing goes on.
  if (new_clean_ || new_encode_) ShowRecords();
}

void TStepsForm::ShowRecords() {
  // Stopped first, as the steps being played may be gone or replaced.
  player_->Stop();
  // Reads and clears each flag in one go; the old values decide below which positions and which
  // page change.
  const bool new_clean = std::exchange(new_clean_, false);
  const bool new_encode = std::exchange(new_encode_, false);
  const coding::CleanStepRecord* clean = steps_.Clean ? &*steps_.Clean : nullptr;
  const coding::EncodeStepRecord* encode = steps_.Encode ? &*steps_.Encode : nullptr;
  // The ui:: is needed: inside the class, CleanStatus and EncodeStatus name the labels, which hide
  // the functions.
  CleanStatus->SetCaption(ui::CleanStatus(clean, steps_.CleanRan));
  EncodeStatus->SetCaption(ui::EncodeStatus(encode));
  // A new record starts at its last step, the finished result. After a generate alone, the clean
  // page keeps the step the user had chosen.
  if (new_clean) positions_[0] = static_cast<int>(StepCount(Page::kClean));
  positions_[1] = static_cast<int>(StepCount(Page::kEncode));
  if (encode != nullptr) {
    Huffman->SetText(encode->Text(), encode->StepCount());
  } else {
    Huffman->SetText(std::nullopt, 0);
  }
  // Must follow SetText, since StepCount asks the Huffman page itself for its number of steps.
  positions_[2] = static_cast<int>(StepCount(Page::kHuffman));
  CleanedView->SetText(encode != nullptr ? encode->Text() : std::string_view());

  // A generate may have been recorded and then dropped by a later clean before this refresh; its
  // flag is still set, so the record is tested too.
  const Page page = new_encode && encode != nullptr ? Page::kEncode : Page::kClean;
  if (page != ShownPage()) {
    Pages->SetActivePageIndex(static_cast<int>(page));  // shows the page
  } else {
    // The wanted page is already in front, so no page change would call ShowPage.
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
  const std::uint32_t count = StepCount(ShownPage());
  // Nothing to step through or play before the page's command has run.
  TrackBar1->SetEnabled(count > 0);
  PlayButton->SetEnabled(count > 0);
  // Changing the range can move the slider and call TrackBar1Change, which would overwrite the
  // remembered step. Going from step 1912 of one page to a page with 1819 steps would push the
  // slider to 1819 and store that in place of, say, step 5.
  placing_ = true;
  TrackBar1->SetRange(0, static_cast<int>(count));
  TrackBar1->SetPosition(positions_[index]);
  placing_ = false;
  // Read back from the slider, so that the remembered step is the one it really shows.
  positions_[index] = TrackBar1->Position();
  ShowStep();
}

void TStepsForm::TrackBar1Change() {
  if (placing_) return;  // ShowPage shows the step once the slider is placed
  positions_[static_cast<std::size_t>(ShownPage())] = TrackBar1->Position();
  const std::string spoken = ShowStep();
  // While playing, a screen reader would hear of every step; it hears
  // where playing ends instead.
  if (!player_->Playing()) TrackBar1->Announce(spoken);
}

void TStepsForm::PagesChange() {
  // Both the slider and the clock are shared by the pages, so playing must not run on into the
  // steps of another page.
  player_->Stop();
  // A status that changed while its page was hidden may now need another
  // line: the page lays itself out anew before it shows.
  if (QLayout* layout = Pages->currentWidget()->layout()) {
    layout->invalidate();
    layout->activate();
  }
  ShowPage();
}

std::string TStepsForm::ShowStep() {
  const auto number = static_cast<std::uint32_t>(TrackBar1->Position());
  const std::string spoken = ShownPage() == Page::kClean    ? ShowCleanStep(number)
                             : ShownPage() == Page::kEncode ? ShowEncodeStep(number)
                                                            : Huffman->ShowStep(number);
  // Set for every step, even while playing, so a screen reader that asks the slider gets the
  // current step.
  TrackBar1->SetAccessibleDescription(spoken);
  return spoken;
}

std::string TStepsForm::ShowCleanStep(std::uint32_t number) {
  // Without a record the fields are emptied, and the status line doubles as the spoken text.
  if (!steps_.Clean) {
    CleanView->SetText("");
    CleanView->ClearMark();
    for (platform::TEdit* value : CleanValues) value->SetText("");
    return ui::CleanStatus(nullptr, steps_.CleanRan);
  }
  const coding::CleanStepRecord& record = *steps_.Clean;
  CleanView->SetText(record.TextAt(number).Joined());
  std::optional<coding::RecordedCleanStep> step;
  // Step 0 is the input before any change; it has no recorded step, so `step` stays empty and the
  // mark is cleared.
  if (number > 0) step = record.StepAt(number);
  if (!step) {
    CleanView->ClearMark();
  } else if (step->Inserted.empty()) {
    // Nothing is left to colour after a removal, so the mark has length 0 and stands at the place
    // of the removed text.
    CleanView->SetMark(step->Offset, 0, look::RemovedMark());
  } else {
    const bool kept = step->First == coding::CleanRule::kUnchanged;
    // The mark covers what was inserted: for ä replaced by "AE" at offset 33, the two characters
    // at 33 and 34.
    CleanView->SetMark(step->Offset, step->Inserted.size(),
                       kept ? look::UnchangedMark() : look::ChangedMark());
  }
  const CleanStepTexts texts = FormatCleanStep(step ? &*step : nullptr, record.StepCount());
  // The order must match kCleanFieldLabels, and there must be an entry for each of CleanValues, as
  // the loop below runs by the size of that array.
  const std::string* values[] = {&texts.Number, &texts.Position, &texts.Before, &texts.After,
                                 &texts.Rule};
  for (std::size_t i = 0; i < CleanValues.size(); ++i) CleanValues[i]->SetText(*values[i]);
  return texts.Spoken;
}

std::string TStepsForm::ShowEncodeStep(std::uint32_t number) {
  // The text of CleanedView is set by ShowRecords; here only its mark is moved or cleared.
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
    // Step n codes the character at index n - 1: step 5 marks the character at index 4.
    CleanedView->SetMark(number - 1, 1, look::ChangedMark());
    // A symbol without a code has an empty Code, which gives a mark of length 0.
    CodeView->SetMark(step->CodeStart, step->Code.size(), look::CodeMark());
  } else {
    CleanedView->ClearMark();
    CodeView->ClearMark();
  }
  const EncodeStepTexts texts =
      FormatEncodeStep(step ? &*step : nullptr, record.StepCount(), record.BitCountAt(0));
  // In the order of kEncodeFieldLabels, one entry for each of EncodeValues.
  const std::string* values[] = {&texts.Number, &texts.Symbol, &texts.Code, &texts.Bits};
  for (std::size_t i = 0; i < EncodeValues.size(); ++i) EncodeValues[i]->SetText(*values[i]);
  return texts.Spoken;
}

void TStepsForm::PlayEnded(Player::Ended how) {
  if (how == Player::Ended::kAtEnd) {
    // ShowPage sets the slider's range from 0 to the step count, so its maximum is the number of
    // the last step.
    TrackBar1->Announce(PlayEndText(static_cast<std::uint32_t>(TrackBar1->Max())));
  } else {
    // The steps passed silently while playing, so the one it stopped at is announced now.
    TrackBar1->Announce(ShowStep());
  }
}

}  // namespace ui
