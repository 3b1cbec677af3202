// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TDecodeForm: the "Decodieren" window beside the main window. It reads a
// bit string back into text, typed or pasted, or taken over from the main
// window's code string as shown there: with the table's code or with the
// optimal code for the last generated text. Groups (bits with separators)
// read one code each; a block (no separators) is split into codes: with
// the table's code it may read in many ways, which the window counts
// ("Lesarten"), and it shows the reading of a reader who always takes the
// shortest code that still leads to a full reading, beside the meant text
// where the block is the main window's own. A slider replays the reading
// bit by bit along the code's tree.
//
// It only reads the CodingState and the main window's code string and is
// brought up to date by Refresh; it never changes the main window. Escape
// closes it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/application/message_boxes.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/code_tree.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/memo.h"
#include "platform/controls/page_control.h"
#include "platform/controls/scroll_box.h"
#include "platform/controls/static_text.h"
#include "platform/controls/text_view.h"
#include "platform/controls/timer.h"
#include "platform/controls/track_bar.h"
#include "ui/coding_state.h"
#include "ui/decode_texts.h"
#include "ui/play_row.h"
#include "ui/second_window_look.h"

class QHBoxLayout;

namespace ui {

inline constexpr std::string_view kDecodeCaption = "Decodieren";

// The fields of the result and of a step, in their order.
inline constexpr std::array<std::string_view, 3> kResultFieldLabels = {"Lesarten", "Gelesen",
                                                                       "Erster Unterschied"};
inline constexpr std::array<std::string_view, 3> kBitStepFieldLabels = {"Bit", "Pfad", "Hinweis"};

class TDecodeForm : public platform::TForm {
 public:
  // `shown_code_string` gives the main window's code string as it shows it
  // (groups or block); boxes show the "Achtung" box.
  TDecodeForm(const CodingState& state, std::function<std::string()> shown_code_string,
              platform::TMessageBoxes& boxes, const look::MainWindowPlace& main);

  // Follows a command of the main window: the optimal code is on offer once
  // a code string exists, and the bits are read again with the codes and
  // the meant text as they are now.
  void Refresh();

  // Handlers.
  void TakeOverButtonClick();
  void DecodeButtonClick();
  void CodeBoxChange();
  void InputPasteTooLong();
  void TrackBar1Change();

  // Controls, owned by their Qt parents.
  platform::TMemo* Input;
  platform::TBitBtn* TakeOverButton;
  platform::TBitBtn* DecodeButton;
  platform::TComboBox* CodeBox;
  platform::TStaticText* Status;
  platform::TPageControl* Pages;
  std::array<platform::TEdit*, kResultFieldLabels.size()> ResultValues;
  platform::TTextView* ReadView;   // the reading
  platform::TTextView* MeantView;  // the main window's text, where the block is its own
  platform::TScrollBox* TreeScroll;
  platform::TCodeTree* Tree;
  platform::TTextView* SoFarView;  // the text read up to the step
  std::array<platform::TEdit*, kBitStepFieldLabels.size()> StepValues;
  platform::TTrackBar* TrackBar1;
  platform::TBitBtn* PlayButton;
  platform::TComboBox* SpeedBox;
  platform::TBitBtn* CloseButton;
  platform::TTimer* PlayTimer;

  // What the last reading found, for the tests and the screen reader.
  DecodeCode Code() const { return static_cast<DecodeCode>(CodeBox->ItemIndex()); }
  bool HasReading() const { return reader_.has_value(); }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateResultPage(QWidget* page);
  void CreateStepPage(QWidget* page);
  QHBoxLayout* CreateInputRow();
  QHBoxLayout* CreatePlayRow();
  // Reads the input with the chosen code; `announce` tells a screen reader
  // the result. Refused input leaves everything as it was.
  void Decode(bool announce);
  const coding::SymbolCodes& ChosenCodes() const;
  // The symbols the main window's code string stands for.
  std::string MeantText() const;
  // Shows the step the slider stands at; returns what a screen reader hears.
  std::string ShowStep();
  // Scrolls the tree so that the node of `path` is in view.
  void ScrollToPath(const platform::CodeTreePicture& picture, std::string_view path);

  const CodingState& state_;
  std::function<std::string()> shown_code_string_;
  platform::TMessageBoxes& boxes_;
  coding::SymbolCodes table_codes_;
  coding::SymbolCodes optimal_codes_;
  std::string optimal_for_;  // the code string the optimal codes are of
  // The last reading.
  std::optional<coding::CodeReader> reader_;
  coding::SymbolCodes read_codes_;
  DecodeCode read_code_ = DecodeCode::kTable;
  std::string bits_;
  coding::BitReading reading_;
  bool block_ = false;
  bool placing_ = false;            // the program moves the slider
  std::unique_ptr<Player> player_;  // plays the slider with the row's controls
};

}  // namespace ui
