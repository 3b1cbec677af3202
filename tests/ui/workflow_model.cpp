// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The workflow model: each command's effect on the window and the coding
// state, worked out in one pass from the rules rather than step by step.
#include "tests/ui/workflow_model.h"

#include <algorithm>

#include "tests/reference/codes.h"

namespace ui::testing {
namespace {

// The focus place of each button the workflow switches.
ModelFocus FocusOf(ModelButton button) {
  switch (button) {
    case ModelButton::kBitBtn2: return ModelFocus::kBitBtn2;
    case ModelButton::kBitBtn3: return ModelFocus::kBitBtn3;
    case ModelButton::kBitBtn4: return ModelFocus::kBitBtn4;
    case ModelButton::kBitBtn5: return ModelFocus::kBitBtn5;
    case ModelButton::kBitBtn6: return ModelFocus::kBitBtn6;
  }
  // The switch has no default case, so a compiler that checks enum switches can point out a button
  // added without a focus place. Only a value outside the enum gets here.
  return ModelFocus::kForm;
}

}  // namespace

WorkflowModel::WorkflowModel(std::string sample_text) { window_.memo1 = std::move(sample_text); }

bool WorkflowModel::Enabled(ModelButton button) const {
  return window_.enabled[static_cast<std::size_t>(button)];
}

void WorkflowModel::SetEnabled(ModelButton button, bool enabled) {
  // A command that disables the focused button leaves the focus with the
  // form, even when it enables the button again later.
  if (!enabled && Enabled(button) && window_.focus == FocusOf(button)) {
    // The losing control has to be saved before the form takes over, because MoveFocus continues
    // from it while the form holds the focus.
    window_.focus_left = window_.focus;
    window_.focus = ModelFocus::kForm;
  }
  window_.enabled[static_cast<std::size_t>(button)] = enabled;
}

bool WorkflowModel::CanTakeFocus(ModelFocus control) const {
  switch (control) {
    case ModelFocus::kBitBtn2: return Enabled(ModelButton::kBitBtn2);
    case ModelFocus::kBitBtn3: return Enabled(ModelButton::kBitBtn3);
    case ModelFocus::kBitBtn4: return Enabled(ModelButton::kBitBtn4);
    case ModelFocus::kBitBtn5: return Enabled(ModelButton::kBitBtn5);
    case ModelFocus::kBitBtn6: return Enabled(ModelButton::kBitBtn6);
    case ModelFocus::kForm: return false;
    default: return true;  // the memos, "Schließen" and the grid
  }
}

void WorkflowModel::MousePress(ModelFocus control) {
  if (CanTakeFocus(control)) window_.focus = control;
}

// Walks the tab order in a circle and stops at the first control that can take the focus. kForm is
// the last enumerator, so its value 9 is also the number of real controls. Going forward from
// kMemo2 (1) with kBitBtn3 (2) disabled and kBitBtn4 (3) enabled lands on 3.
void WorkflowModel::MoveFocus(bool forward) {
  constexpr int kControls = static_cast<int>(ModelFocus::kForm);
  const ModelFocus from = window_.focus == ModelFocus::kForm ? window_.focus_left : window_.focus;
  int at = static_cast<int>(from);
  for (int step = 0; step < kControls; ++step) {
    // Going back adds 8 instead of subtracting 1, since % of a negative number would be negative:
    // from kMemo1, (0 + 8) % 9 = 8, the grid.
    at = (at + (forward ? 1 : kControls - 1)) % kControls;
    if (CanTakeFocus(static_cast<ModelFocus>(at))) {
      window_.focus = static_cast<ModelFocus>(at);
      return;
    }
  }
}

std::optional<std::string> WorkflowModel::PressDefault() {
  if (Enabled(ModelButton::kBitBtn4)) return Press(ModelButton::kBitBtn4);
  // Needs no check of its own: Press does nothing if this button is disabled too.
  return Press(ModelButton::kBitBtn2);
}

std::optional<std::string> WorkflowModel::Key(ModelKey key) {
  if (key == ModelKey::kTab || key == ModelKey::kBacktab) {
    MoveFocus(key == ModelKey::kTab);
    return std::nullopt;
  }
  // The Alt combinations act wherever the focus is, so they come before the memo branch. Plain W
  // and C are typed when a memo has the focus and work as mnemonics elsewhere.
  if (key == ModelKey::kAltW) return Press(ModelButton::kBitBtn6);
  if (key == ModelKey::kAltC) {
    Close();
    return std::nullopt;
  }
  const ModelFocus focus = window_.focus;
  if (focus == ModelFocus::kMemo1 || focus == ModelFocus::kMemo2) {
    std::string& text = focus == ModelFocus::kMemo1 ? window_.memo1 : window_.memo2;
    switch (key) {
      case ModelKey::kEnter: text += "\r\n"; break;
      case ModelKey::kSpace: text += ' '; break;
      case ModelKey::kW: text += 'w'; break;
      case ModelKey::kC: text += 'c'; break;
      case ModelKey::kX: text += 'x'; break;
      default: break;  // a memo keeps Escape and does nothing with it
    }
    return std::nullopt;
  }
  // A button, the grid or the form.
  const bool on_button = focus != ModelFocus::kStringGrid1 && focus != ModelFocus::kForm;
  switch (key) {
    case ModelKey::kEnter:
    case ModelKey::kSpace:
      // Off a button, Enter goes to the default button and Space does nothing. On a button both
      // leave this switch and click it in the next one.
      if (!on_button) return key == ModelKey::kEnter ? PressDefault() : std::nullopt;
      break;
    case ModelKey::kEscape: return Press(ModelButton::kBitBtn3);
    case ModelKey::kW: return Press(ModelButton::kBitBtn6);
    case ModelKey::kC: Close(); return std::nullopt;
    default: return std::nullopt;
  }
  // Enter or Space on the focused button clicks it.
  switch (focus) {
    case ModelFocus::kBitBtn1: Close(); return std::nullopt;
    case ModelFocus::kBitBtn2: return Press(ModelButton::kBitBtn2);
    case ModelFocus::kBitBtn3: return Press(ModelButton::kBitBtn3);
    case ModelFocus::kBitBtn4: return Press(ModelButton::kBitBtn4);
    case ModelFocus::kBitBtn5: return Press(ModelButton::kBitBtn5);
    case ModelFocus::kBitBtn6: return Press(ModelButton::kBitBtn6);
    default: return std::nullopt;
  }
}

std::optional<std::string> WorkflowModel::Press(ModelButton button) {
  if (!Enabled(button)) return std::nullopt;
  switch (button) {
    case ModelButton::kBitBtn2: GenerateCode(); break;
    case ModelButton::kBitBtn3: ClearInput(); break;
    case ModelButton::kBitBtn4: return CleanInput();
    case ModelButton::kBitBtn5: SwitchLayout(); break;
    case ModelButton::kBitBtn6: ResetAll(); break;
  }
  return std::nullopt;
}

void WorkflowModel::ClearInput() { window_.memo1.clear(); }

std::optional<std::string> WorkflowModel::CleanInput() {
  state_.code_string.clear();
  window_.memo2.clear();
  // These states are set before the input is checked, so they also hold after a refusal:
  // generating and resetting are then possible, clearing is not.
  SetEnabled(ModelButton::kBitBtn2, true);
  SetEnabled(ModelButton::kBitBtn3, false);
  // Off while the command runs, on again after a refusal: a focus on it
  // has gone to the form by then.
  SetEnabled(ModelButton::kBitBtn4, false);
  SetEnabled(ModelButton::kBitBtn6, true);

  std::optional<std::string> message;
  // Only a text of length zero is refused as empty. A lone "\r\n" goes on to the cleaning.
  if (window_.memo1.empty()) {
    message = kModelEmptyMessage;
  } else if (!reference::FitsLengthLimit(window_.memo1)) {
    message = kModelTooLongMessage;
  }
  if (message) {
    // Refused: nothing is cleaned or counted, the column is still rewritten.
    state_.current_length = 0;
  } else {
    const std::string cleaned = reference::Clean(window_.memo1);
    // GenerateCode encodes this copy, not the memo, so typing into the input memo after a clean
    // does not change what is encoded.
    state_.cleaned_text = cleaned;
    state_.current_length = static_cast<std::uint32_t>(cleaned.size());
    window_.memo1 = cleaned;
    window_.edit1 = window_.panel1 = std::to_string(state_.current_length);
    // The counters are added to, not restarted; GenerateCode is what zeroes them. Each cleaned
    // character must have a slot, because the result of SlotOf is dereferenced unchecked.
    for (char c : cleaned) ++state_.symbol_counts[*reference::SlotOf(c)];
  }
  // After a successful clean the button stays off until ResetAll.
  if (message) SetEnabled(ModelButton::kBitBtn4, true);
  WriteCountColumn();
  return message;
}

void WorkflowModel::GenerateCode() {
  SetEnabled(ModelButton::kBitBtn5, true);
  // Zeroed even if nothing is encoded below. The column is not rewritten here, so the window goes
  // on showing the old counts.
  state_.symbol_counts.fill(0);
  SetEnabled(ModelButton::kBitBtn2, false);
  // current_length is the cleaned length after CleanInput, but SwitchLayout overwrites it with the
  // length of the output memo. The smaller value wins: 2 with "ABC" encodes "AB", while 29 with a
  // six-character text encodes all six.
  const std::size_t n = std::min<std::size_t>(state_.current_length, state_.cleaned_text.size());
  if (n == 0) return;
  // Appending starts from an empty string: only CleanInput enables this command, and it clears
  // code_string first.
  state_.code_string += reference::Encode(state_.cleaned_text, n);
  window_.memo2 = state_.code_string;
  // From here the length counts code characters with their spaces, while bit_count leaves the
  // spaces out: "00000 " gives 6 and 5.
  state_.current_length = static_cast<std::uint32_t>(state_.code_string.size());
  state_.bit_count = static_cast<std::uint32_t>(std::count_if(
      state_.code_string.begin(), state_.code_string.end(), [](char c) { return c != ' '; }));
  window_.edit2 = window_.panel3 = std::to_string(state_.bit_count);
}

void WorkflowModel::SwitchLayout() {
  // Taken before the memo is rewritten, so it is the length of the text shown until now: 29 when
  // groups turn into a block of 23 bits, then 23 on the way back.
  state_.current_length = static_cast<std::uint32_t>(window_.memo2.size());
  // The caption alone decides the direction, whatever the memo holds.
  if (window_.layout_caption == kModelBlockCaption) {
    window_.layout_caption = kModelGroupedCaption;
    window_.memo2 = state_.code_string;
  } else {
    window_.layout_caption = kModelBlockCaption;
    window_.memo2.clear();
    for (char c : state_.code_string) {
      if (c != ' ') window_.memo2 += c;
    }
  }
}

// Leaves cleaned_text, symbol_counts, the number displays and the layout caption as they are. The
// column becomes blank rather than "0", and the next CleanInput fills it from the surviving
// counters.
void WorkflowModel::ResetAll() {
  state_.bit_count = 0;
  state_.code_string.clear();
  window_.memo1.clear();
  window_.memo2.clear();
  SetEnabled(ModelButton::kBitBtn2, false);
  SetEnabled(ModelButton::kBitBtn3, true);
  SetEnabled(ModelButton::kBitBtn4, true);
  SetEnabled(ModelButton::kBitBtn5, false);
  state_.current_length = 0;
  window_.counts.fill("");
}

void WorkflowModel::WriteCountColumn() {
  for (std::size_t rank = 1; rank <= kModelSymbolCount; ++rank) {
    const char symbol = reference::kSymbolsByRank[rank - 1];
    // Rows are in rank order but the counters in slot order, so each symbol is looked up instead
    // of sharing the index.
    window_.counts[rank - 1] = std::to_string(state_.symbol_counts[*reference::SlotOf(symbol)]);
  }
}

}  // namespace ui::testing
