// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TStepsForm: the "Schritte" window beside the main window. It replays the
// steps of the last clean and of the last generate as the engine reported
// them while the commands ran (StepRecords): one slider walks through the
// steps of the page in front, "Bereinigen" or "Codieren", by keys, by the
// mouse or by playing at a chosen speed. The clean's page shows the working
// text after the chosen step with the step's change marked, and what stood
// there, what it became and by which rule; the generate's page the cleaned
// text with the symbol marked beside the code string so far with its code
// marked. A screen reader hears each step the user moves to.
//
// It only reads the records, which the workflow tells it of as they are
// made, and shows them when brought up to date by Refresh; it never changes
// them or the main window. Escape closes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/controls/bit_btn.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/page_control.h"
#include "platform/controls/static_text.h"
#include "platform/controls/text_view.h"
#include "platform/controls/timer.h"
#include "platform/controls/track_bar.h"
#include "ui/huffman_page.h"
#include "ui/play_row.h"
#include "ui/second_window_look.h"
#include "ui/step_records.h"
#include "ui/workflow.h"

class QHBoxLayout;

namespace ui {

inline constexpr std::string_view kStepsCaption = "Schritte";

// The fields below each page's text, in their order.
inline constexpr std::array<std::string_view, 5> kCleanFieldLabels = {"Schritt", "Position",
                                                                      "Vorher", "Nachher", "Regel"};
inline constexpr std::array<std::string_view, 4> kEncodeFieldLabels = {"Schritt", "Zeichen", "Code",
                                                                       "Bits bisher"};

class TStepsForm : public platform::TForm {
 public:
  enum class Page { kClean = 0, kEncode = 1, kHuffman = 2 };

  // Shows the steps `workflow` records, placed beside the main window at
  // `main`; `workflow` must outlive the window.
  TStepsForm(const Workflow& workflow, const look::MainWindowPlace& main);

  // Shows a record that the workflow has made since the last call, on its
  // page, at its last step (the text the main window shows); without a new
  // record, everything stays where it is.
  void Refresh();

  // Handlers.
  void TrackBar1Change();
  void PagesChange();
  void PlayEnded(Player::Ended how);

  // Controls, owned by their Qt parents.
  platform::TPageControl* Pages;
  platform::TStaticText* CleanStatus;
  platform::TTextView* CleanView;  // the working text
  std::array<platform::TEdit*, kCleanFieldLabels.size()> CleanValues;
  platform::TStaticText* EncodeStatus;
  platform::TTextView* CleanedView;  // the cleaned text being coded
  platform::TTextView* CodeView;     // the code string so far
  std::array<platform::TEdit*, kEncodeFieldLabels.size()> EncodeValues;
  platform::TTrackBar* TrackBar1;
  platform::TBitBtn* PlayButton;
  platform::TStaticText* SpeedLabel;
  platform::TComboBox* SpeedBox;
  platform::TBitBtn* CloseButton;
  platform::TTimer* PlayTimer;
  std::unique_ptr<THuffmanPage> Huffman;  // the optimal code built step by step

 protected:
  // Playing stops when the window closes.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreatePages();
  void CreateCleanPage(QWidget* page);
  void CreateEncodePage(QWidget* page);
  // The play button, the speed and the close button, in a row.
  QHBoxLayout* CreateControlRow();

  // Shows the records anew: a new one on its page, at its last step.
  void ShowRecords();
  Page ShownPage() const { return static_cast<Page>(Pages->ActivePageIndex()); }
  std::uint32_t StepCount(Page page) const;
  // Places the slider at the shown page's steps and shows its step.
  void ShowPage();
  // Shows the step the slider stands at and returns what a screen reader hears.
  std::string ShowStep();
  std::string ShowCleanStep(std::uint32_t number);
  std::string ShowEncodeStep(std::uint32_t number);

  const StepRecords& steps_;
  // Records made since they were last shown.
  bool new_clean_ = false;
  bool new_encode_ = false;
  std::array<int, 3> positions_{};  // each page's step
  bool placing_ = false;            // the program moves the slider
  std::unique_ptr<Player> player_;  // plays the slider with the row's controls
};

}  // namespace ui
