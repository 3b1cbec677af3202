// TEvaluationForm: the "Auswertung" window beside the main window. It shows
// what the code achieves on the main window's text: the figures beside an
// 8-bit code, a fixed 5-bit code, the entropy and the optimal code; a table
// per symbol; a bar chart of the shares; and whether the code reads back.
// It only reads the CodingState and is brought up to date by Refresh; it
// never changes the state or the main window. Sized and lettered for a
// projector; Escape closes it.
#pragma once

#include <array>
#include <string_view>

#include "engine/coding.h"
#include "platform/controls/bar_chart.h"
#include "platform/controls/bit_btn.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/static_text.h"
#include "platform/controls/string_grid.h"
#include "ui/coding_state.h"
#include "ui/evaluation_texts.h"

namespace ui {

inline constexpr std::string_view kEvaluationCaption = "Auswertung";

class TEvaluationForm : public platform::TForm {
 public:
  explicit TEvaluationForm(const CodingState& state);

  // Evaluates the state's cleaned text and code string again and shows the result.
  void Refresh();

  // Handlers.
  void CopyButtonClick();

  // Controls, owned by their Qt parents.
  platform::TStaticText* Heading;
  platform::TStaticText* Status;
  platform::TBitBtn* CopyButton;
  platform::TBitBtn* CloseButton;
  platform::TGroupBox* FiguresBox;
  std::array<platform::TStaticText*, kFigureCount> FigureLabels;
  std::array<platform::TEdit*, kFigureCount> FigureValues;
  platform::TStaticText* FiguresNote;
  platform::TGroupBox* ReadabilityBox;
  std::array<platform::TStaticText*, kReadabilityCount> ReadabilityLabels;
  std::array<platform::TEdit*, kReadabilityCount> ReadabilityValues;
  platform::TGroupBox* TableBox;
  platform::TStringGrid* Table;
  platform::TStaticText* TableNote;
  platform::TGroupBox* ChartBox;
  platform::TBarChart* Chart;

 private:
  void CreateBoxes();
  void CreateValueRows();
  void CreateTable();
  void CreateButtons();

  const CodingState& state_;
  coding::Evaluation evaluation_;
  EvaluationTexts texts_;
};

}  // namespace ui
