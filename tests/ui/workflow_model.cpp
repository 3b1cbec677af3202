// The workflow model: each command's effect on the window and the coding
// state, worked out in one pass from the rules rather than step by step.
#include "tests/ui/workflow_model.h"

#include <algorithm>

namespace ui::testing {
namespace {

// The 32 symbols by rank, most frequent first; the counters' slot order.
constexpr std::string_view kSymbolsByRank = " ENISRATDHULCGMOBWFKZPVJYX.,Q:-#";
constexpr std::string_view kSymbolsBySlot = " ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:-#";

// Ranks 1-2 get 3 bits, 3-6 four, 7-14 five and 15-32 six; within a length
// the codes count up from zero.
std::string CodeOfRank(std::size_t rank) {
  struct Group {
    std::size_t first_rank;
    int bits;
  };
  constexpr Group kGroups[] = {{15, 6}, {7, 5}, {3, 4}, {1, 3}};
  for (const Group& group : kGroups) {
    if (rank < group.first_rank) continue;
    const std::size_t value = rank - group.first_rank;
    std::string code;
    for (int bit = group.bits - 1; bit >= 0; --bit) code += ((value >> bit) & 1U) ? '1' : '0';
    return code;
  }
  return {};
}

std::optional<std::size_t> RankOf(char c) {
  const std::size_t index = kSymbolsByRank.find(c);
  if (index == std::string_view::npos) return std::nullopt;
  return index + 1;
}

// What a character becomes in the cleaned text; nullopt when it is removed.
std::optional<std::string> CleanedForm(unsigned char c) {
  static constexpr std::string_view kDigitWords[] = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                     "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (RankOf(static_cast<char>(c))) return std::string(1, static_cast<char>(c));
  if (c >= '0' && c <= '9') return std::string(kDigitWords[c - '0']);
  switch (c) {
    case 0xC4:
    case 0xE4: return "AE";
    case 0xD6:
    case 0xF6: return "OE";
    case 0xDC:
    case 0xFC: return "UE";
    case 0xDF: return "SZ";
    default: return std::nullopt;
  }
}

// Windows-1252 bytes 0x80-0x9F by code point; the five unused bytes stand
// for the C1 code points of the same value.
constexpr char16_t kHighHalf[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char Win1252Of(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < 32; ++i) {
    if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The letter a combining mark makes with the letter before it, for the pairs
// the random texts use; 0 where the pair has no Windows-1252 character.
char ComposedWith(char base, char16_t mark) {
  if (base == 'e' && mark == 0x0301) return static_cast<char>(0xE9);  // é
  if (base == 'a' && mark == 0x0308) return static_cast<char>(0xE4);  // ä
  return 0;
}

bool IsCombiningMark(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

// The focus place of each button the workflow switches.
ModelFocus FocusOf(ModelButton button) {
  switch (button) {
    case ModelButton::kBitBtn2: return ModelFocus::kBitBtn2;
    case ModelButton::kBitBtn3: return ModelFocus::kBitBtn3;
    case ModelButton::kBitBtn4: return ModelFocus::kBitBtn4;
    case ModelButton::kBitBtn5: return ModelFocus::kBitBtn5;
    case ModelButton::kBitBtn6: return ModelFocus::kBitBtn6;
  }
  return ModelFocus::kForm;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string MemoTextOf(std::u16string_view typed) {
  std::string text;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t c = typed[i];
    if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) {
      if (c == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n') ++i;
      text += "\r\n";
    } else if (IsCombiningMark(c)) {
      const char composed = text.empty() ? 0 : ComposedWith(text.back(), c);
      if (composed != 0) {
        text.back() = composed;
      } else {
        text += '?';
      }
    } else if (IsHighSurrogate(c) && i + 1 < typed.size() && IsLowSurrogate(typed[i + 1])) {
      ++i;
      text += '?';
    } else {
      text += Win1252Of(c);
    }
  }
  return text;
}

ModelCleaning CleanByModel(std::string_view input) {
  ModelCleaning result;
  result.largest_length = input.size();
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (const auto form = CleanedForm(static_cast<unsigned char>(input[i])))
      result.cleaned += *form;
    // The working text is the cleaned part followed by the untouched rest.
    // A step that removes a character and writes out the one moving up
    // reports only after both, but the removal alone only shortens the
    // text, so the longest working text is always one of these.
    const std::uint64_t working = result.cleaned.size() + (input.size() - i - 1);
    result.largest_length = std::max(result.largest_length, working);
  }
  return result;
}

std::string EncodeByModel(std::string_view cleaned, std::size_t n) {
  std::string code_string;
  for (char c : cleaned.substr(0, n)) {
    if (const auto rank = RankOf(c)) code_string += CodeOfRank(*rank) + ' ';
  }
  return code_string;
}

WorkflowModel::WorkflowModel(std::string sample_text) { window_.memo1 = std::move(sample_text); }

bool WorkflowModel::Enabled(ModelButton button) const {
  return window_.enabled[static_cast<std::size_t>(button)];
}

void WorkflowModel::SetEnabled(ModelButton button, bool enabled) {
  // A command that disables the focused button leaves the focus with the
  // form, even when it enables the button again later.
  if (!enabled && Enabled(button) && window_.focus == FocusOf(button)) {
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

void WorkflowModel::MoveFocus(bool forward) {
  constexpr int kControls = static_cast<int>(ModelFocus::kForm);
  const ModelFocus from = window_.focus == ModelFocus::kForm ? window_.focus_left : window_.focus;
  int at = static_cast<int>(from);
  for (int step = 0; step < kControls; ++step) {
    at = (at + (forward ? 1 : kControls - 1)) % kControls;
    if (CanTakeFocus(static_cast<ModelFocus>(at))) {
      window_.focus = static_cast<ModelFocus>(at);
      return;
    }
  }
}

std::optional<std::string> WorkflowModel::PressDefault() {
  if (Enabled(ModelButton::kBitBtn4)) return Press(ModelButton::kBitBtn4);
  return Press(ModelButton::kBitBtn2);
}

std::optional<std::string> WorkflowModel::Key(ModelKey key) {
  if (key == ModelKey::kTab || key == ModelKey::kBacktab) {
    MoveFocus(key == ModelKey::kTab);
    return std::nullopt;
  }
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
  SetEnabled(ModelButton::kBitBtn2, true);
  SetEnabled(ModelButton::kBitBtn3, false);
  // Off while the command runs, on again after a refusal: a focus on it
  // has gone to the form by then.
  SetEnabled(ModelButton::kBitBtn4, false);
  SetEnabled(ModelButton::kBitBtn6, true);

  std::optional<std::string> message;
  const ModelCleaning cleaning = CleanByModel(window_.memo1);
  if (window_.memo1.empty()) {
    message = kModelEmptyMessage;
  } else if (cleaning.largest_length > kModelLengthLimit) {
    message = kModelTooLongMessage;
  }
  if (message) {
    // Refused: nothing is cleaned or counted, the column is still rewritten.
    state_.current_length = 0;
  } else {
    state_.cleaned_text = cleaning.cleaned;
    state_.current_length = static_cast<std::uint32_t>(cleaning.cleaned.size());
    window_.memo1 = cleaning.cleaned;
    window_.edit1 = window_.panel1 = std::to_string(state_.current_length);
    for (char c : cleaning.cleaned) ++state_.symbol_counts[kSymbolsBySlot.find(c)];
  }
  if (message) SetEnabled(ModelButton::kBitBtn4, true);
  WriteCountColumn();
  return message;
}

void WorkflowModel::GenerateCode() {
  SetEnabled(ModelButton::kBitBtn5, true);
  state_.symbol_counts.fill(0);
  SetEnabled(ModelButton::kBitBtn2, false);
  const std::size_t n = std::min<std::size_t>(state_.current_length, state_.cleaned_text.size());
  if (n == 0) return;
  state_.code_string += EncodeByModel(state_.cleaned_text, n);
  window_.memo2 = state_.code_string;
  state_.current_length = static_cast<std::uint32_t>(state_.code_string.size());
  state_.bit_count = static_cast<std::uint32_t>(std::count_if(
      state_.code_string.begin(), state_.code_string.end(), [](char c) { return c != ' '; }));
  window_.edit2 = window_.panel3 = std::to_string(state_.bit_count);
}

void WorkflowModel::SwitchLayout() {
  state_.current_length = static_cast<std::uint32_t>(window_.memo2.size());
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
    const char symbol = kSymbolsByRank[rank - 1];
    window_.counts[rank - 1] = std::to_string(state_.symbol_counts[kSymbolsBySlot.find(symbol)]);
  }
}

}  // namespace ui::testing
