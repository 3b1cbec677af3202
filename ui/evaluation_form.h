// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TEvaluationForm: the "Auswertung" window beside the main window. It shows
// what the code achieves on the main window's text, on four pages: the
// figures beside an 8-bit code, a fixed 5-bit code, the entropy and the
// optimal code, with whether the code reads back; a table per symbol; a bar
// chart of the shares; and the table's code and the optimal code as trees.
// It only reads the CodingState and is brought up to date by Refresh; it
// never changes the state or the main window. Its layout grows with the
// window and scrolls below the room a page needs; by default it stands right
// of the main window's buttons. Lettered for a projector; Escape closes it.
#pragma once

#include <QBoxLayout>
#include <array>
#include <string_view>

#include "engine/coding.h"
#include "platform/controls/bar_chart.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/code_tree.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/scroll_box.h"
#include "platform/controls/splitter.h"
#include "platform/controls/static_text.h"
#include "platform/controls/string_grid.h"
#include "ui/coding_state.h"
#include "ui/evaluation_texts.h"
#include "ui/second_window_look.h"

namespace ui {

inline constexpr std::string_view kEvaluationCaption = "Auswertung";

// The pages, in their order on the tabs.
enum class EvaluationPage { kFigures, kTable, kChart, kTrees };

class TEvaluationForm : public platform::TForm {
 public:
  TEvaluationForm(const CodingState& state, const look::MainWindowPlace& main);

  // Evaluates the state's cleaned text and code string again and shows the result.
  void Refresh();

  // Handlers.
  void CopyButtonClick();
  void ImageButtonClick();
  void PagesChange();
  // Gives `tree` the whole page with larger letters, or both trees their
  // halves again.
  void TreeActivate(platform::TCodeTree* tree);

  // Controls, owned by their Qt parents.
  platform::TStaticText* Heading;
  platform::TStaticText* Status;
  platform::TPageControl* Pages;
  platform::TBitBtn* CopyButton;
  platform::TBitBtn* ImageButton;
  platform::TBitBtn* CloseButton;
  // Page "Kennzahlen".
  platform::TScrollBox* FiguresScroll;
  platform::TGroupBox* FiguresBox;
  std::array<platform::TStaticText*, kFigureCount> FigureLabels;
  std::array<platform::TEdit*, kFigureCount> FigureValues;
  platform::TStaticText* FiguresNote;
  platform::TGroupBox* ReadabilityBox;
  std::array<platform::TStaticText*, kReadabilityCount> ReadabilityLabels;
  std::array<platform::TEdit*, kReadabilityCount> ReadabilityValues;
  // Page "Tabelle".
  platform::TGroupBox* TableBox;
  platform::TStringGrid* Table;
  platform::TStaticText* TableNote;
  // Page "Anteile".
  platform::TScrollBox* ChartScroll;
  platform::TBarChart* Chart;
  // Page "Codebäume": the two trees side by side.
  platform::TSplitter* TreesSplitter;
  platform::TScrollBox* TableTreeScroll;
  platform::TCodeTree* TableTree;
  platform::TScrollBox* OptimalTreeScroll;
  platform::TCodeTree* OptimalTree;

 protected:
  // Puts the boxes of figures side by side, and the table's note beside
  // the table, where their page is wide enough.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreatePages();
  void CreateFiguresPage(QWidget& page);
  void CreateTablePage(QWidget& page);
  void CreateChartPage(QWidget& page);
  void CreateTreesPage(QWidget& page);
  void CreateButtons();
  void UpdateImageButton();

  QBoxLayout* figure_boxes_ = nullptr;    // the two boxes of the figures page
  QBoxLayout* table_and_note_ = nullptr;  // on the table's page
  const CodingState& state_;
  coding::Evaluation evaluation_;
  EvaluationTexts texts_;
};

}  // namespace ui
