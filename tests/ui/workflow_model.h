// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// An independent model of the window's workflow, for tests that drive the
// real window with random user actions and compare after every action. It
// cleans, counts and encodes by the reference model of the coding rules
// (tests/reference), never by the engine, so that a fault in the engine or
// the controller shows up as a difference instead of being copied into the
// expectation. Plain C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/win1252_literal.h"
#include "tests/reference/cleaning.h"
#include "tests/reference/symbols.h"

namespace ui::testing {

using platform::operator""_win1252;

inline constexpr std::size_t kModelSymbolCount = reference::kSymbolCount;
inline constexpr std::string_view kModelGroupedCaption = "Blocksatz schalten";
inline constexpr std::string_view kModelBlockCaption = "Code-Gruppen schalten";
inline constexpr std::string_view kModelEmptyMessage = "Die Eingabeseite darf nicht leer sein!";
inline constexpr std::string_view kModelTooLongMessage =
    "Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute!"_win1252;

// A paste is declined when it would leave a memo longer than its bound (and
// longer than before): the input memo's is the length limit, the output
// memo's the longest code string, 65,534 groups of a 6-bit code and a space.
inline constexpr std::uint64_t kModelInputPasteBound = reference::kLengthLimit;
inline constexpr std::uint64_t kModelOutputPasteBound = 65534 * 7;
inline constexpr std::string_view kModelOutputTooLongMessage =
    "Der eingefügte Text ist zu lang: das Ausgabefeld fasst höchstens 458738 Zeichen!"_win1252;

// The buttons the workflow enables and disables, in the order of
// VisibleState::Enabled.
enum class ModelButton { kBitBtn2, kBitBtn3, kBitBtn4, kBitBtn5, kBitBtn6 };

// Where the keyboard focus is: a control of the tab order, in that order,
// or the form itself, which holds it after a command disabled the focused
// button.
enum class ModelFocus {
  kMemo1,
  kMemo2,
  kBitBtn3,
  kBitBtn4,
  kBitBtn1,
  kBitBtn2,
  kBitBtn5,
  kBitBtn6,
  kStringGrid1,
  kForm
};

// The keys a random sequence presses at the focus. Letters and Space type
// into a memo; W is "Wiederholen"'s mnemonic and C "Schließen"'s.
enum class ModelKey { kTab, kBacktab, kEnter, kEscape, kSpace, kW, kC, kX, kAltW, kAltC };

// What the window shows.
struct ModelWindow {
  std::string memo1;
  std::string memo2;
  std::string edit1;
  std::string edit2;
  std::string panel1;
  std::string panel3;
  std::array<std::string, kModelSymbolCount> counts;  // "Anzahl", rank order
  std::array<bool, 5> enabled = {false, true, true, false, false};
  std::string layout_caption{kModelGroupedCaption};
  // The window opens with the focus in the input memo.
  ModelFocus focus = ModelFocus::kMemo1;
  // While the form holds the focus: the control that lost it, where Tab
  // goes on from.
  ModelFocus focus_left = ModelFocus::kMemo1;
  bool closed = false;
};

// The CodingState as the model expects it.
struct ModelState {
  std::string cleaned_text;
  std::string code_string;
  std::uint32_t current_length = 0;
  std::uint32_t bit_count = 0;
  std::array<std::uint32_t, kModelSymbolCount> symbol_counts{};  // slot order
};

class WorkflowModel {
 public:
  // The window at start, with `sample_text` in the input memo.
  explicit WorkflowModel(std::string sample_text);

  ModelWindow& window() { return window_; }
  const ModelWindow& window() const { return window_; }
  const ModelState& state() const { return state_; }

  bool Enabled(ModelButton button) const;
  // A click on `button`: nothing while it is disabled. Returns the text of
  // the message box the command shows, if it shows one.
  std::optional<std::string> Press(ModelButton button);
  // A click on "Schließen": the window closes.
  void Close() { window_.closed = true; }

  // Whether `control` can take the focus now (an enabled control).
  bool CanTakeFocus(ModelFocus control) const;
  // A mouse press on `control`: the focus moves there if it can take it.
  void MousePress(ModelFocus control);
  // `key` pressed wherever the focus is, with what it does there. A key
  // that types into a memo is typed at the memo's end (the harness moves
  // the cursor there first). Returns the text of a message box the command
  // shows, if it shows one.
  std::optional<std::string> Key(ModelKey key);

 private:
  void SetEnabled(ModelButton button, bool enabled);
  void MoveFocus(bool forward);
  // Presses the first enabled default button: "Eingabetext bereigen", then
  // "Codesatz generieren".
  std::optional<std::string> PressDefault();
  void ClearInput();
  std::optional<std::string> CleanInput();
  void GenerateCode();
  void SwitchLayout();
  void ResetAll();
  void WriteCountColumn();

  ModelWindow window_;
  ModelState state_;
};

}  // namespace ui::testing
