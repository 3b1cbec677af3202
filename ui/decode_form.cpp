// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decode_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/text/win1252_literal.h"
#include "ui/second_window_look.h"
#include "ui/workflow.h"

namespace ui {
namespace {

using platform::TFont;

// Builds the decoding window and sends every reading through one path. Decode checks the input,
// reads it as groups or as a block, keeps codes, bits and result in the form's fields, fills the
// result page and puts the slider at the end. ShowStep then works out the step under the slider
// from those kept fields, so a change in the main window or in the code box reaches the steps only
// through another Decode. Moves of the slider, by hand or by the player, arrive in
// TrackBar1Change, which shows the step and decides whether it is spoken.
constexpr int kMinimumWidth = 440;
constexpr int kMinimumHeight = 440;

// Made without a parent: the window or page whose layout it is added to becomes its owner.
platform::TStaticText* Label(std::string_view caption, const TFont& font) {
  auto* text = new platform::TStaticText(nullptr);
  text->SetFont(font);
  text->SetCaption(caption);
  text->setWordWrap(true);
  return text;
}

// Also without a parent until a layout takes it. The minimum height is a default that a caller may
// replace, as CreateStepPage does for SoFarView.
platform::TTextView* TextView(const TFont& font, const QColor& background, std::string_view name) {
  auto* view = new platform::TTextView(nullptr);
  view->SetFont(font);
  view->SetColor(background);
  view->SetAccessibleName(name);
  view->setMinimumHeight(50);
  return view;
}

// Read-only fields, one a row, each after its label.
template <std::size_t N>
QGridLayout* FieldGrid(const std::array<std::string_view, N>& labels,
                       std::array<platform::TEdit*, N>& values) {
  auto* grid = new QGridLayout;
  // `values` is filled in the order of `labels`. Decode and ShowStep write to the fields by fixed
  // index, so reordering a label array means changing those indexes too.
  for (std::size_t i = 0; i < N; ++i) {
    auto* label = new platform::TStaticText(nullptr);
    label->SetFont(look::Sans(14, true));
    label->SetCaption(std::string(labels[i]) + ":");
    auto* value = new platform::TEdit(nullptr);
    value->SetFont(look::Sans(14));
    value->SetReadOnly(true);
    value->SetAccessibleName(labels[i]);
    grid->addWidget(label, static_cast<int>(i), 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, static_cast<int>(i), 1);
    values[i] = value;
  }
  grid->setColumnStretch(1, 1);
  return grid;
}

// The bits of a grouped code string, run together.
std::string BitsOf(std::string_view code_string) {
  // Whatever is not a bit is dropped: "001 01" becomes "00101". Decode can so recognise the main
  // window's code whether it was entered in groups or as a block.
  std::string bits;
  bits.reserve(code_string.size());
  for (const char c : code_string) {
    if (c == '0' || c == '1') bits.push_back(c);
  }
  return bits;
}

}  // namespace

// `state` and `boxes` are kept as references and must outlive the form. The controls are created
// in an order that matters: the slider before the play row, whose player refers to it, and
// everything before SetTabOrder and Refresh, which use the finished controls.
TDecodeForm::TDecodeForm(const CodingState& state, std::function<std::string()> shown_code_string,
                         platform::TMessageBoxes& boxes, const look::MainWindowPlace& main)
    : state_(state),
      shown_code_string_(std::move(shown_code_string)),
      boxes_(boxes),
      table_codes_(coding::TableCodes()) {
  SetCaption(kDecodeCaption);
  const QRect area = look::SecondWindowArea(look::SecondWindow::kDecode, main);
  SetPlacement(area.left(), area.top(), area.width(), area.height());
  SetFont(look::Sans(14));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* layout = new QVBoxLayout(this);

  auto* input_label =
      Label("&Bits (Gruppen durch Leerzeichen getrennt, oder ein Block):", look::Sans(14, true));
  layout->addWidget(input_label);
  Input = new platform::TMemo(this);
  // Lets the letter marked in the label's caption lead to the memo, which has no caption of its
  // own.
  input_label->setBuddy(Input);
  Input->SetColor(look::CodeBackground());
  Input->SetFont(look::CodeFont());
  Input->SetAccessibleName("Bits");
  Input->SetPasteLimit(kLongestCodeString);
  Input->OnPasteTooLong = [this] { InputPasteTooLong(); };
  Input->setMinimumHeight(60);
  Input->setMaximumHeight(90);
  layout->addWidget(Input);
  layout->addLayout(CreateInputRow());

  Status = Label("", look::Sans(14));
  Status->SetAccessibleName("Meldung");
  layout->addWidget(Status);

  Pages = new platform::TPageControl(this);
  Pages->SetAccessibleName("Decodieren");
  CreateResultPage(Pages->AddPage("&Ergebnis"));
  CreateStepPage(Pages->AddPage("&Schrittweise"));
  // Set only after the pages have been added: player_ exists from CreatePlayRow on, and a page
  // change before that would find it null.
  Pages->OnChange = [this] { player_->Stop(); };
  layout->addWidget(Pages, 3);
  // Below the pages, so that a screen reader hears the slider from either.
  TrackBar1 = new platform::TTrackBar(this);
  TrackBar1->SetAccessibleName("Bit");
  TrackBar1->OnChange = [this] { TrackBar1Change(); };
  layout->addWidget(TrackBar1);
  layout->addLayout(CreatePlayRow());
  // Nothing to step through or play before bits have been read.
  TrackBar1->SetEnabled(false);
  PlayButton->SetEnabled(false);

  SetTabOrder({Input, TakeOverButton, DecodeButton, CodeBox, TrackBar1, PlayButton, SpeedBox, Pages,
               ResultValues[0], ResultValues[1], ResultValues[2], ReadView, MeantView, Tree,
               SoFarView, StepValues[0], StepValues[1], StepValues[2], CloseButton});
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  // No reading exists yet, so this only prepares the optimal code and the code box and decodes
  // nothing.
  Refresh();
}

QHBoxLayout* TDecodeForm::CreateInputRow() {
  auto* row = new QHBoxLayout;
  TakeOverButton = new platform::TBitBtn(this);
  TakeOverButton->SetKind(platform::TBitBtnKind::bkCustom);
  TakeOverButton->SetCaption("Codesatz &übernehmen"_win1252);
  TakeOverButton->OnClick = [this] { TakeOverButtonClick(); };
  RegisterButton(*TakeOverButton);
  row->addWidget(TakeOverButton);

  DecodeButton = new platform::TBitBtn(this);
  DecodeButton->SetKind(platform::TBitBtnKind::bkCustom);
  DecodeButton->SetCaption("&Decodieren");
  DecodeButton->OnClick = [this] { DecodeButtonClick(); };
  RegisterButton(*DecodeButton);
  row->addWidget(DecodeButton);

  auto* code_label = Label("C&ode:", look::Sans(14));
  code_label->setWordWrap(false);
  row->addWidget(code_label, 0, Qt::AlignVCenter);
  CodeBox = new platform::TComboBox(this);
  // The items must stand in the order of DecodeCode, because Code() casts the index straight to
  // that type.
  CodeBox->SetItems({std::string(kTableCodeName), std::string(kOptimalCodeName)});
  CodeBox->SetAccessibleName("Code");
  CodeBox->SetItemIndex(0);
  CodeBox->OnChange = [this] { CodeBoxChange(); };
  code_label->setBuddy(CodeBox);
  row->addWidget(CodeBox);
  row->addStretch(1);
  return row;
}

void TDecodeForm::CreateResultPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(FieldGrid(kResultFieldLabels, ResultValues));
  layout->addWidget(Label("Gelesener Text:", look::Sans(14, true)));
  ReadView = TextView(look::TextFont(), look::TextBackground(), "Gelesener Text");
  layout->addWidget(ReadView, 1);
  layout->addWidget(Label("Gemeinter Text (der Text des Hauptfensters):", look::Sans(14, true)));
  MeantView = TextView(look::TextFont(), look::TextBackground(), "Gemeinter Text");
  layout->addWidget(MeantView, 1);
}

void TDecodeForm::CreateStepPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  // In a scroll box, so that its letters stay readable; each step scrolls
  // the end of its path into view.
  TreeScroll = new platform::TScrollBox(page);
  Tree = new platform::TCodeTree(TreeScroll->Content());
  Tree->SetFont(look::Sans(12));
  Tree->SetColors({look::BarColor(), look::InnerSymbolColor(), look::FirstReadingColor(),
                   look::HighlightColor()});
  Tree->SetAccessibleName("Baum des Codes");
  auto* tree_layout = new QVBoxLayout(TreeScroll->Content());
  // Without margins Tree starts at the content's origin, so the positions that ScrollToPath
  // computes within Tree also hold for the scroll box.
  tree_layout->setContentsMargins(0, 0, 0, 0);
  tree_layout->addWidget(Tree);
  layout->addWidget(TreeScroll, 5);
  layout->addWidget(Label("Text bis hier:", look::Sans(14, true)));
  SoFarView = TextView(look::TextFont(), look::TextBackground(), "Text bis hier");
  SoFarView->setMinimumHeight(40);
  SoFarView->setMaximumHeight(70);
  layout->addWidget(SoFarView, 1);
  layout->addLayout(FieldGrid(kBitStepFieldLabels, StepValues));
}

// The player moves the slider, and TrackBar1Change stays silent meanwhile. When playing ends,
// ShowStep is therefore run once more for the text it returns, which is then spoken.
QHBoxLayout* TDecodeForm::CreatePlayRow() {
  const PlayRow row = MakePlayRow(*this);
  PlayButton = row.play;
  SpeedBox = row.speed;
  CloseButton = row.close;
  PlayTimer = row.timer;
  // Stopped by the user or at the last bit, a screen reader hears that bit.
  player_ = std::make_unique<Player>(row, *TrackBar1,
                                     [this](Player::Ended) { TrackBar1->Announce(ShowStep()); });
  return row.layout;
}

// Stops playing first, so that the slider does not run on in a window nobody sees.
void TDecodeForm::hideEvent(QHideEvent* event) {
  player_->Stop();
  TForm::hideEvent(event);
}

void TDecodeForm::Refresh() {
  // The optimal code for what the main window coded, as "Auswertung" shows it.
  if (state_.CodeString != optimal_for_) {
    // Remembering the string spares building the code again when a command left it unchanged.
    optimal_for_ = state_.CodeString;
    // Counted afresh from the coded symbols, not taken from state_.SymbolCounts: those add up over
    // all cleanings and would give the code of more than this text.
    coding::SymbolCounts counts{};
    const std::string symbols = coding::DecodeGroups(state_.CodeString).Symbols;
    coding::CountSymbols(symbols, static_cast<std::uint32_t>(symbols.size()), counts);
    const coding::HuffmanCode optimal = coding::BuildHuffmanCode(counts);
    std::copy(optimal.Codes.begin(), optimal.Codes.end(), optimal_codes_.begin());
  }
  const bool has_optimal = !state_.CodeString.empty();
  // Without a code string there is no optimal code to read with, so the choice goes back to the
  // table before the box is switched off.
  if (!has_optimal && CodeBox->ItemIndex() != 0) CodeBox->SetItemIndex(0);  // reads again
  CodeBox->SetEnabled(has_optimal);
  // Only an existing reading is renewed, and silently, as the command was given in the main
  // window. It takes the input as it stands now, including bits typed since, and puts the slider
  // back at the end.
  if (reader_) Decode(false);
}

const coding::SymbolCodes& TDecodeForm::ChosenCodes() const {
  return Code() == DecodeCode::kOptimal ? optimal_codes_ : table_codes_;
}

// Taken from the code string and not from CleanedText, which a later cleaning may have replaced
// while the code is still the old one.
std::string TDecodeForm::MeantText() const {
  return coding::DecodeGroups(state_.CodeString).Symbols;
}

// The string comes as the main window shows it: with spaces it is read as groups, without them as
// a block.
void TDecodeForm::TakeOverButtonClick() {
  Input->SetText(shown_code_string_());
  Decode(true);
}

void TDecodeForm::DecodeButtonClick() { Decode(true); }

void TDecodeForm::CodeBoxChange() {
  // Before the first reading the choice just waits for the "Decodieren" button.
  if (reader_) Decode(true);
}

// Called for a paste over the limit and also by Decode. The two TopMosts calls must stay a pair
// around the box, so that windows kept on top do not cover it.
void TDecodeForm::InputPasteTooLong() {
  boxes_.NormalizeTopMosts();
  boxes_.MessageBox(kBitsTooLongMessage, kAttentionCaption, platform::MB_OK);
  boxes_.RestoreTopMosts();
}

void TDecodeForm::Decode(bool announce) {
  const std::string& text = Input->Text();
  // Checked here as well, since the paste limit does not cover text that was typed or taken over.
  if (text.size() > kLongestCodeString) {
    InputPasteTooLong();
    return;
  }
  const coding::BitInput input = coding::ReadBitInput(text);
  // Leaves before the player is stopped or a field of the last reading is changed. Only the
  // message is new, and the old reading can still be stepped through.
  if (input.Refused) {
    const std::string message = RefusedText(*input.Refused, input.RefusedPosition);
    Status->SetCaption(message);
    if (announce) TrackBar1->Announce(message);
    return;
  }
  player_->Stop();
  read_code_ = Code();
  // The reading keeps its own copy of the codes: Refresh may replace optimal_codes_ while ShowStep
  // still has to draw the tree this reading was made with.
  read_codes_ = ChosenCodes();
  reader_.emplace(read_codes_);
  bits_ = input.Bits;
  block_ = !input.Grouped();
  std::string status;
  std::string count;
  std::string difference;
  std::string meant_shown;
  if (!block_) {
    coding::GroupReading groups = coding::ReadGroups(input, *reader_);
    reading_ = std::move(groups.Reading);
    // Group 0 means that every group was read. Otherwise it names the first unknown one: the
    // reading ends before it, and the group is selected in the input so that it can be corrected
    // at once.
    if (groups.Group != 0) {
      status = UnknownGroupText(groups, read_code_) +
               " Gelesen bis dort: " + ReadCountText(reading_.Symbols.size(), reading_.End) + ".";
      Input->SelectText(groups.Offset, groups.Length);
    } else {
      status =
          "Code-Gruppen gelesen: " + ReadCountText(reading_.Symbols.size(), bits_.size()) + ".";
    }
  } else {
    coding::BlockReading block = coding::ReadBlock(bits_, *reader_);
    reading_ = std::move(block.Shortest);
    count = ReadingCountText(block.Count);
    // Tested before the choice of code, because a block can fail with the optimal code too, for
    // example when its last code is cut short.
    if (block.Count.IsZero()) {
      count += " (" + NoReadingText(block.StuckBit) + ")";
      status = "Blocksatz: " + NoReadingText(block.StuckBit);
    } else if (read_code_ == DecodeCode::kOptimal) {
      // No number of readings here: no optimal code is the start of another, so a block that can
      // be read at all reads in one way.
      status = "Blocksatz mit dem optimalen Code, eindeutig lesbar: " +
               ReadCountText(reading_.Symbols.size(), bits_.size()) + ".";
    } else {
      status = "Blocksatz: " + count +
               " Lesarten; gezeigt die mit dem jeweils kürzesten Code, "
               "der noch zu einer ganzen Lesart führt ("_win1252 +
               ReadCountText(reading_.Symbols.size(), bits_.size()) + ").";
    }
  }
  // Beside the bits of the main window's own code string, the text they mean.
  if (!bits_.empty() && bits_ == BitsOf(state_.CodeString)) {
    // From here on an empty meant_shown says that the bits are not the main window's own: then no
    // difference is named and no mark is set.
    meant_shown = MeantText();
    if (!reading_.Symbols.empty()) {
      difference = DifferenceText(reading_.Symbols, meant_shown, reading_);
    }
  }
  // Replaces whatever was put together above, since empty input passes through one of the two
  // branches like any other.
  if (bits_.empty()) status = "Keine Bits zu lesen.";
  Status->SetCaption(status);
  ResultValues[0]->SetText(count);
  ResultValues[1]->SetText(ReadCountText(reading_.Symbols.size(), reading_.End));
  ResultValues[2]->SetText(difference);
  ReadView->SetText(reading_.Symbols);
  MeantView->SetText(meant_shown);
  // The first symbol where the reading and the meant text part.
  const coding::TextComparison comparison =
      coding::CompareWithCleaned(reading_.Symbols, meant_shown);
  // Position counts from 1 and the marks from 0, so Position 3 marks index 2. A text that has no
  // symbol there, because it ended earlier, gets a mark of length 0.
  if (!meant_shown.empty() && !comparison.Matches) {
    ReadView->SetMark(comparison.Position - 1, comparison.Decoded ? 1 : 0, look::RemovedMark());
    MeantView->SetMark(comparison.Position - 1, comparison.Cleaned ? 1 : 0, look::RemovedMark());
  } else {
    ReadView->ClearMark();
    MeantView->ClearMark();
  }
  // While placing_ is set, TrackBar1Change announces nothing, so moving the slider from here does
  // not speak over the status below.
  placing_ = true;
  TrackBar1->SetRange(0, static_cast<int>(reading_.End));
  TrackBar1->SetPosition(static_cast<int>(reading_.End));
  placing_ = false;
  TrackBar1->SetEnabled(reading_.End > 0);
  PlayButton->SetEnabled(reading_.End > 0);
  // Called outright, so that the step is renewed even when the slider's position stayed the same.
  // It needs the reader, bits and reading set above.
  ShowStep();
  if (announce) TrackBar1->Announce(status);
}

std::string TDecodeForm::ShowStep() {
  // Position 0 stands before the first bit, and position n shows the state after bit n. The test
  // against End keeps StepOfReading within what was actually read, which after an unknown group is
  // less than the input.
  const auto number = static_cast<std::size_t>(TrackBar1->Position());
  if (!reader_ || number == 0 || number > reading_.End) {
    Tree->SetTree(DecodeTreePicture(reader_ ? read_codes_ : ChosenCodes(), read_code_, ""));
    SoFarView->SetText("");
    for (platform::TEdit* value : StepValues) value->SetText("");
    TrackBar1->SetAccessibleDescription("Vor dem ersten Bit");
    return "Vor dem ersten Bit";
  }
  const coding::BitStep step = coding::StepOfReading(bits_, reading_, *reader_, number);
  const BitStepTexts texts = FormatBitStep(step, reading_.End, *reader_, block_);
  platform::CodeTreePicture picture = DecodeTreePicture(read_codes_, read_code_, step.Path);
  // Must come before the picture is moved into Tree, as it still searches the picture's nodes.
  ScrollToPath(picture, step.Path);
  Tree->SetTree(std::move(picture));
  Tree->SetAccessibleDescription(texts.Spoken);
  SoFarView->SetText(std::string_view(reading_.Symbols).substr(0, step.SymbolsRead));
  // While the bits of the first code are still being followed, no symbol is complete and there is
  // nothing to mark. With a first code of 001 that holds for bits 1 and 2.
  if (step.SymbolsRead > 0) {
    SoFarView->SetMark(step.SymbolsRead - 1, 1, look::ChangedMark());
  } else {
    SoFarView->ClearMark();
  }
  StepValues[0]->SetText(texts.Number);
  StepValues[1]->SetText(texts.Path);
  StepValues[2]->SetText(texts.Note);
  TrackBar1->SetAccessibleDescription(texts.Spoken);
  return texts.Spoken;
}

// Lays the picture out with Tree's own rectangle and font to learn where the node lies. The
// layout's nodes match the picture's by index; the first with this path is brought into view with
// 80 pixels around its centre, and an unknown path scrolls nothing.
void TDecodeForm::ScrollToPath(const platform::CodeTreePicture& picture, std::string_view path) {
  const platform::CodeTreeLayout layout =
      platform::LayOutCodeTree(picture, Tree->rect(), Tree->font());
  for (std::size_t i = 0; i < picture.Nodes.size() && i < layout.Nodes.size(); ++i) {
    if (picture.Nodes[i].Path != path) continue;
    const QPointF centre = layout.Nodes[i].center();
    TreeScroll->ensureVisible(static_cast<int>(centre.x()), static_cast<int>(centre.y()), 80, 80);
    return;
  }
}

void TDecodeForm::TrackBar1Change() {
  // Run in every case, so that the step page follows the slider; only the speaking is held back
  // below. When Decode places the slider, it announces its own status instead, if it was asked to.
  const std::string spoken = ShowStep();
  // While playing, a screen reader hears where playing ends instead.
  if (!placing_ && !player_->Playing()) TrackBar1->Announce(spoken);
}

}  // namespace ui
