// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/huffman_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/pictures/picture_image.h"
#include "platform/text/clipboard.h"
#include "ui/german_number.h"
#include "ui/second_window_look.h"
#include "ui/symbol_labels.h"

namespace ui {
namespace {

// The copy for a worksheet or a slide, as the evaluation window's trees.
constexpr QSize kForestImage(2800, 1800);
constexpr double kImagePixelRatio = 2.0;

// One tree takes the singular; every other count, zero included, takes the plural.
std::string Trees(std::size_t count) {
  return GermanInteger(count) + (count == 1 ? std::string(" Baum") : std::string(" Bäume"_win1252));
}

}  // namespace

// `step` may run from 0 to StepCount(). Values follows the order of kHuffmanFieldLabels, because
// ShowStep copies it into the fields index by index.
HuffmanStepTexts FormatHuffmanStep(const coding::HuffmanSteps& steps, std::size_t step) {
  HuffmanStepTexts texts;
  const std::size_t count = steps.StepCount();
  // A merge turns two trees into one, so the forest loses one tree a step: 28 symbols leave 25
  // trees after step 3 and a single one after step 27.
  const std::size_t trees = steps.Start.size() - step;
  // Step 0 has no merge behind it, and `step - 1` would wrap around, so it must return before
  // Merges is read. The other three values stay empty strings, which blanks their fields when the
  // slider goes back to the start.
  if (step == 0) {
    texts.Values[0] = "0 von " + GermanInteger(count);
    texts.Spoken = "Vor dem ersten Schritt: " + Trees(trees) + ", je ein Zeichen mit seiner Anzahl";
    return texts;
  }
  const coding::HuffmanMerge& merge = steps.Merges[step - 1];
  texts.Values = {GermanInteger(step) + " von " + GermanInteger(count),
                  GermanInteger(merge.FirstWeight), GermanInteger(merge.SecondWeight),
                  GermanInteger(merge.Sum())};
  // The sentence is put together from Values, so these must be filled first; what is heard and
  // what the fields show then cannot differ.
  texts.Spoken = "Schritt " + texts.Values[0] + ": " + texts.Values[1] + " und " + texts.Values[2] +
                 " ergeben " + texts.Values[3] +
                 (trees == 1 ? ", der fertige Baum des optimalen Codes" : ", noch " + Trees(trees));
  return texts;
}

// One picture is pushed for each tree, in the forest's order, so that the index in Marked means
// the same tree in both lists.
platform::ForestPicture HuffmanForestPicture(const coding::HuffmanSteps& steps, std::size_t step) {
  const coding::HuffmanForest forest = coding::ForestAfter(steps, step);
  platform::ForestPicture picture;
  // The largest size_t stands for "no new tree" in the forest and becomes -1 in the picture, whose
  // index is signed.
  picture.Marked =
      forest.Merged == static_cast<std::size_t>(-1) ? -1 : static_cast<int>(forest.Merged);
  for (std::size_t t = 0; t < forest.Trees.size(); ++t) {
    const coding::ForestTree& tree = forest.Trees[t];
    platform::CodeTreePicture shown;
    // A single symbol's weight is its count beside it.
    if (tree.Leaves.size() > 1) shown.Title = "Gewicht " + GermanInteger(tree.Weight);
    for (const coding::ForestLeaf& leaf : tree.Leaves) {
      shown.Nodes.push_back({leaf.Path, SymbolLabel(coding::EntryByRank(leaf.Rank).Symbol),
                             GermanInteger(leaf.Count)});
      // The leaves of the two merged parts go to separate lists, so that their paths can be told
      // apart; a leaf with another part number goes into neither.
      if (leaf.Part == 1) shown.FirstReading.push_back(leaf.Path);
      if (leaf.Part == 2) shown.SecondReading.push_back(leaf.Path);
    }
    // A Marked of -1 equals no tree index, so a forest without a new tree never reaches
    // `Merges[step - 1]`.
    if (static_cast<int>(t) == picture.Marked) {
      const coding::HuffmanMerge& merge = steps.Merges[step - 1];
      // This replaces the plain weight title set above: weights 45 and 78 give "Neu: 45 + 78 =
      // 123".
      shown.Title = "Neu: " + GermanInteger(merge.FirstWeight) + " + " +
                    GermanInteger(merge.SecondWeight) + " = " + GermanInteger(merge.Sum());
      if (steps.StepCount() == step) shown.Title += ", der fertige Baum";
      shown.Legend = {{platform::TreeSwatch::kFirstReading, GermanInteger(merge.FirstWeight)},
                      {platform::TreeSwatch::kSecondReading, GermanInteger(merge.SecondWeight)}};
    }
    picture.Trees.push_back(std::move(shown));
  }
  return picture;
}

// Builds the page from top to bottom: status, forest, fields, button. Controls made without a
// parent get `page` as theirs through the layout. The constructor sets the state without steps but
// does not call ShowStep, so the fields and the button get their first contents from the caller.
THuffmanPage::THuffmanPage(QWidget& page) {
  auto* layout = new QVBoxLayout(&page);
  Status = new platform::TStaticText(nullptr);
  Status->SetFont(look::Sans(14));
  Status->setWordWrap(true);
  layout->addWidget(Status);
  Forest = new platform::TCodeForest(nullptr);
  Forest->SetFont(look::Sans(12));
  Forest->SetColor(look::CodeMark());
  Forest->SetColors({look::BarColor(), look::InnerSymbolColor(), look::FirstReadingColor(),
                     look::HighlightColor()});
  Forest->SetAccessibleName("Wald der Huffman-Konstruktion");
  layout->addWidget(Forest, 1);
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < kHuffmanFieldLabels.size(); ++i) {
    auto* label = new platform::TStaticText(nullptr);
    label->SetFont(look::Sans(14, true));
    label->SetCaption(std::string(kHuffmanFieldLabels[i]) + ":");
    auto* value = new platform::TEdit(nullptr);
    value->SetFont(look::Sans(14));
    value->SetReadOnly(true);
    value->SetAccessibleName(kHuffmanFieldLabels[i]);
    // Two fields share a row, each taking a label and a value column: field 3 lands in row 1 with
    // its label in column 2 and its value in column 3.
    const int row = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, column + 1);
    Values[i] = value;
  }
  // The value columns alone share the spare width; the labels keep their own.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);
  auto* row = new QHBoxLayout;
  ImageButton = new platform::TBitBtn(&page);
  ImageButton->SetKind(platform::TBitBtnKind::bkCustom);
  ImageButton->SetCaption("Als Bild &kopieren");
  ImageButton->OnClick = [this] { ImageButtonClick(); };
  row->addWidget(ImageButton);
  row->addStretch(1);
  layout->addLayout(row);
  SetText(std::nullopt, 0);
}

// Changes the recorded steps and the status text but not the forest or the fields. ShowStep has to
// follow, or these still show the previous text's step.
void THuffmanPage::SetText(std::optional<std::string_view> text, std::size_t length) {
  // No text at all differs from an empty one, which is counted below like any other. Dropping the
  // steps makes StepCount() return 0.
  if (!text) {
    steps_.reset();
    Status->SetCaption(
        "Noch kein Codesatz: Die Schritte entstehen aus den Anzahlen des Textes, "
        "den \"Codesatz generieren\" codiert.");
    return;
  }
  coding::SymbolCounts counts{};
  coding::CountSymbols(*text, static_cast<std::uint32_t>(length), counts);
  steps_ = coding::RecordHuffmanSteps(counts);
  Status->SetCaption(
      "Der optimale Code für den codierten Text: Jeder Schritt fasst die zwei leichtesten Bäume "
      "zusammen (bei gleichem Gewicht zuerst der mit dem kleineren Tabellenrang)."_win1252);
}

// `step` must not exceed StepCount(), as it is passed on unchecked to the two functions that index
// Merges.
std::string THuffmanPage::ShowStep(std::size_t step) {
  // A text in which no symbol was counted has steps but an empty Start; it is shown like a page
  // before the first generate, with nothing to copy.
  if (!steps_ || steps_->Start.empty()) {
    Forest->SetForest({});
    for (platform::TEdit* value : Values) value->SetText("");
    ImageButton->SetEnabled(false);
    return "Noch keine Schritte";
  }
  Forest->SetForest(HuffmanForestPicture(*steps_, step));
  const HuffmanStepTexts texts = FormatHuffmanStep(*steps_, step);
  for (std::size_t i = 0; i < Values.size(); ++i) Values[i]->SetText(texts.Values[i]);
  Forest->SetAccessibleDescription(texts.Spoken);
  ImageButton->SetEnabled(true);
  return texts.Spoken;
}

// The widget's own Paint draws the copy, so it shows the step set last, laid out for the image's
// area instead of the widget's size on the screen.
void THuffmanPage::ImageButtonClick() {
  platform::SetClipboardImage(platform::PictureImage(
      kForestImage, kImagePixelRatio,
      [this](QPainter& painter, const QRect& area) { Forest->Paint(painter, area); }));
}

}  // namespace ui
