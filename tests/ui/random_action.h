// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// One action of a random sequence: what a user does to the window (types
// or pastes into a memo, clicks a button or into a control, presses a key
// at the focus, or leaves the event loop to run), how it reads in the log
// that replays a sequence, and how the next one is drawn.
#pragma once

#include <string>

#include "tests/ui/random_numbers.h"
#include "tests/ui/workflow_model.h"

namespace ui::testing {

// How a text reaches a memo.
enum class Entry {
  kTypeAtEnd,       // Ctrl+End, then the keys
  kTypeAtStart,     // Ctrl+Home, then the keys
  kTypeOverAll,     // Ctrl+A, then the keys (Delete when there are none)
  kPasteAtEnd,      // Ctrl+End, Ctrl+V
  kPasteOverAll,    // Ctrl+A, Ctrl+V
  kSetPlainText,    // the Qt widget's text replaced, as a drop or paste would
  kInsertAtEnd,     // QPlainTextEdit::insertPlainText at the end
  kProgramSetText,  // TMemo::SetText, as the other tests set the input
};

bool IsTyped(Entry entry);

// How a button is pressed with the mouse.
enum class PressBy { kMouse, kDoubleClick };

enum class ActionKind {
  kEditInput,
  kEditOutput,
  kLongInput,
  kPress,      // a mouse click on a button
  kKey,        // a key wherever the focus is
  kClickInto,  // a mouse click into a memo or the grid
  kIdle
};

struct Action {
  ActionKind kind = ActionKind::kIdle;
  Entry entry = Entry::kTypeAtEnd;
  std::u16string text;
  ModelFocus button = ModelFocus::kBitBtn2;  // for kPress
  PressBy press = PressBy::kMouse;
  ModelKey key = ModelKey::kTab;
  ModelFocus into = ModelFocus::kMemo1;  // for kClickInto
};

// The action as the log of a sequence shows it.
std::string Describe(const Action& a);

// A focus place as the log and the comparison name it.
const char* NameOf(ModelFocus focus);
// The button of the workflow at `focus`, one of BitBtn2 to BitBtn6.
ModelButton ButtonAt(ModelFocus focus);
bool IsMemo(ModelFocus focus);
// Keys that type a character when a memo has the focus.
bool Types(ModelKey key);

// Draws the actions of the sequences that one window serves, as the user
// could carry them out from the state `model` shows.
class RandomActions {
 public:
  Action Next(Random& random, const WorkflowModel& model);
  // A new window: nothing drawn before carries over.
  void Restart() { clean_next_ = false; }

 private:
  // A text near the limit was just drawn: the next action cleans it.
  bool clean_next_ = false;
};

}  // namespace ui::testing
