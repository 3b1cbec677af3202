// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/workflow.h"

#include <new>
#include <optional>
#include <string>

#include "platform/application/message_box.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;
namespace {

std::string Number(std::uint32_t value) { return std::to_string(value); }

std::uint32_t LengthOf(std::string_view text) { return static_cast<std::uint32_t>(text.size()); }

// Starts a record of the steps to come. The record is for the step window
// only: when memory runs out for it, the command runs on without it, as it
// always did, and the step window says so. Any other fault (a report the
// record refuses) is a broken rule of the program and goes on to the
// handler's guard.
template <class Record>
void StartRecord(std::optional<Record>& record, std::string_view text) {
  try {
    record.emplace(text);
  } catch (const std::bad_alloc&) {
    record.reset();
  }
}

// Adds the engine's report of a step to the record, if there is one.
template <class Record, class Step>
void KeepStep(std::optional<Record>& record, const Step& step) {
  if (!record) return;
  try {
    record->Add(step);
  } catch (const std::bad_alloc&) {
    record.reset();
  }
}

}  // namespace

Workflow::Workflow(CodingState& state, const WorkflowControls& controls,
                   platform::TMessageBoxes& boxes)
    : state_(state), controls_(controls), boxes_(boxes) {}

void Workflow::ClearInput() {
  controls_.Memo1.Clear();
  Announce("Eingabetext gelöscht"_win1252);
  emit CommandDone();
}

void Workflow::CleanInput() {
  state_.CodeString.clear();
  controls_.Memo2.Clear();
  controls_.BitBtn2.SetEnabled(true);
  controls_.BitBtn3.SetEnabled(false);
  controls_.BitBtn4.SetEnabled(false);
  controls_.BitBtn6.SetEnabled(true);

  const std::string input = controls_.Memo1.Text();
  state_.CurrentLength = LengthOf(input);
  const bool refused = input.empty() || !coding::FitsCleaningLimit(input);
  if (input.empty()) {
    ShowAttention(kEmptyInputMessage);
    controls_.BitBtn4.SetEnabled(true);
  } else if (refused) {
    // Refused like an empty input, before anything is cleaned: the user's
    // text stays in the memo and nothing is counted.
    state_.CurrentLength = 0;
    ShowAttention(kTooLongMessage);
    controls_.BitBtn4.SetEnabled(true);
  } else {
    steps_.CleanRan = true;
    steps_.Encode.reset();
    StartRecord(steps_.Clean, input);
    state_.CleanedText = coding::CleanText(input, [this](const coding::CleanStep& step) {
      KeepStep(steps_.Clean, step);
      ShowCleanStep(step);
    });
  }

  coding::CountSymbols(state_.CleanedText, state_.CurrentLength, state_.SymbolCounts);
  WriteCountColumn();
  // A refusal has told the user by its message box.
  if (!refused) {
    Announce("Bereinigt: " + Number(state_.CurrentLength) + " Zeichen");
    emit CleanRecorded();
  }
  emit CommandDone();
}

void Workflow::GenerateCode() {
  controls_.BitBtn5.SetEnabled(true);
  state_.SymbolCounts.fill(0);
  controls_.BitBtn2.SetEnabled(false);

  // The last clean left the cleaned length here; a layout switch in between
  // may have left another length. EncodeText takes it once, stops at the
  // cleaned text's end and reports nothing when there is nothing to encode.
  StartRecord(steps_.Encode, state_.CleanedText);
  coding::EncodeText(state_.CleanedText, state_.CurrentLength, state_.CodeString,
                     [this](const coding::EncodeStep& step) {
                       KeepStep(steps_.Encode, step);
                       ShowEncodeStep(step);
                     });
  Announce(state_.CodeString.empty() ? std::string("Nichts zu codieren")
                                     : "Codiert: " + Number(state_.BitCount) + " Bit");
  emit EncodeRecorded();
  emit CommandDone();
}

void Workflow::SwitchLayout() {
  state_.CurrentLength = LengthOf(controls_.Memo2.Text());
  const coding::LayoutMode mode = coding::LayoutModeFromCaption(controls_.BitBtn5.Caption());
  const coding::LayoutSwitch next = coding::ToggleLayout(mode, state_.CodeString);
  controls_.BitBtn5.SetCaption(next.Caption);
  controls_.Memo2.Clear();
  controls_.Memo2.SetText(next.Text);
  Announce(next.Mode == coding::LayoutMode::Block ? "Ausgabe als Block"
                                                  : "Ausgabe in Code-Gruppen");
  emit CommandDone();
}

void Workflow::ResetAll() {
  state_.BitCount = 0;
  state_.CodeString.clear();
  controls_.Memo1.Clear();
  controls_.Memo2.Clear();
  controls_.BitBtn2.SetEnabled(false);
  controls_.BitBtn3.SetEnabled(true);
  controls_.BitBtn4.SetEnabled(true);
  controls_.BitBtn5.SetEnabled(false);
  state_.CurrentLength = LengthOf(controls_.Memo1.Text());
  for (int row = 1; row <= static_cast<int>(coding::kSymbolCount); ++row) {
    controls_.StringGrid1.SetCell(kCountColumn, row, "");
  }
  Announce("Alles zurückgesetzt"_win1252);
  emit CommandDone();
}

void Workflow::InputPasteTooLong() { ShowAttention(kTooLongMessage); }

void Workflow::OutputPasteTooLong() { ShowAttention(kOutputTooLongMessage); }

void Workflow::ShowAttention(std::string_view message) {
  boxes_.NormalizeTopMosts();
  boxes_.MessageBox(message, kAttentionCaption, platform::MB_OK);
  boxes_.RestoreTopMosts();
}

void Workflow::Announce(std::string_view message) { controls_.StatusBar1.Announce(message); }

void Workflow::ShowCleanStep(const coding::CleanStep& step) {
  controls_.Memo1.SetText(step.Text, {step.Offset, step.Removed, step.Inserted});
  state_.CurrentLength = step.Length;
  const std::string length = Number(state_.CurrentLength);
  controls_.Edit1.SetText(length);
  controls_.StatusBar1.SetPanelText(kCleanedCountPanel, length);
}

void Workflow::ShowEncodeStep(const coding::EncodeStep& step) {
  // From the code string's previous end, whatever the memo holds gives way
  // to the appended codes. Before the first position that is the text the
  // user may have typed into the emptied memo; from then on the memo holds
  // the code string so far and the rest is empty.
  controls_.Memo2.SetText(
      step.CodeString, {step.Length - step.Appended, platform::TextChange::kRest, step.Appended});
  state_.CurrentLength = step.Length;
  state_.BitCount = step.BitCount;
  const std::string bits = Number(state_.BitCount);
  controls_.Edit2.SetText(bits);
  controls_.StatusBar1.SetPanelText(kBitCountPanel, bits);
}

void Workflow::WriteCountColumn() {
  const auto column = coding::CountColumn(state_.SymbolCounts);
  for (std::size_t i = 0; i < column.size(); ++i) {
    controls_.StringGrid1.SetCell(kCountColumn, static_cast<int>(i + 1), column[i]);
  }
}

}  // namespace ui
