// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Huffman" of the step window: the optimal code for the last
// generated text built merge by merge (coding::HuffmanSteps). Step 0 shows
// the forest of single symbols, every symbol with a count above zero; step
// k the forest after the k-th merge of the two lightest trees, the new tree
// framed and its two parts marked along their paths, with the step's number,
// the two weights and their sum below; the last step the finished tree,
// the one "Codebäume" draws. The step window's slider walks it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/code_forest.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_text.h"
#include "platform/pictures/forest_picture.h"
#include "platform/text/win1252_literal.h"

class QWidget;

namespace ui {

using platform::operator""_win1252;

inline constexpr std::array<std::string_view, 4> kHuffmanFieldLabels = {"Schritt", "Gewicht 1",
                                                                        "Gewicht 2", "Summe"};

struct HuffmanStepTexts {
  std::array<std::string, kHuffmanFieldLabels.size()> Values;
  std::string Spoken;  // "Schritt 3 von 27: 45 und 78 ergeben 123, noch 25 Bäume"
};

// The texts of step `step` of `steps`.
HuffmanStepTexts FormatHuffmanStep(const coding::HuffmanSteps& steps, std::size_t step);
// The forest after step `step` as a picture.
platform::ForestPicture HuffmanForestPicture(const coding::HuffmanSteps& steps, std::size_t step);

class THuffmanPage {
 public:
  // Builds the page's controls into `page`.
  explicit THuffmanPage(QWidget& page);

  // The steps of the text whose first `length` symbols of `text` were
  // coded; none before a generate.
  void SetText(std::optional<std::string_view> text, std::size_t length);
  std::size_t StepCount() const { return steps_ ? steps_->StepCount() : 0; }
  // Shows step `step`; returns what a screen reader hears.
  std::string ShowStep(std::size_t step);
  void ImageButtonClick();

  platform::TStaticText* Status;
  platform::TCodeForest* Forest;
  std::array<platform::TEdit*, kHuffmanFieldLabels.size()> Values;
  platform::TBitBtn* ImageButton;

 private:
  std::optional<coding::HuffmanSteps> steps_;
};

}  // namespace ui
