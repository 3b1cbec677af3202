// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/random_action.h"

#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "tests/ui/random_text.h"

namespace ui::testing {
namespace {

// `text` escaped; in a typed text U+2029 stands for the Enter key.
std::string Show(std::u16string_view text, bool typed) {
  std::ostringstream out;
  out << '"';
  std::size_t shown = 0;
  for (char16_t c : text) {
    // The cut comes at the 61st unit: a text of exactly 60 is shown whole, a longer one ends with
    // its full length so that near-limit texts stay one short log entry.
    if (++shown > 60) {
      out << "...\" (" << text.size() << " UTF-16 units)";
      return out.str();
    }
    if (typed && c == kTypedBreak) {
      out << "<Enter>";
    } else if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      out << static_cast<char>(c);
    } else {
      char buffer[12];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out << buffer;
    }
  }
  out << '"';
  return out.str();
}

const char* NameOf(Entry entry) {
  switch (entry) {
    case Entry::kTypeAtEnd: return "type at the end";
    case Entry::kTypeAtStart: return "type at the start";
    case Entry::kTypeOverAll: return "select all and type";
    case Entry::kPasteAtEnd: return "Ctrl+V at the end";
    case Entry::kPasteOverAll: return "select all, Ctrl+V";
    case Entry::kSetPlainText: return "setPlainText";
    case Entry::kInsertAtEnd: return "insertPlainText at the end";
    case Entry::kProgramSetText: return "TMemo::SetText";
  }
  // Reached only by a value that matches no enumerator; the switch has no default, which lets
  // compilers warn when a new entry has no name.
  return "?";
}

const char* NameOf(PressBy press) {
  return press == PressBy::kMouse ? "mouse click" : "mouse double click";
}

const char* NameOf(ModelKey key) {
  switch (key) {
    case ModelKey::kTab: return "Tab";
    case ModelKey::kBacktab: return "Shift+Tab";
    case ModelKey::kEnter: return "Enter";
    case ModelKey::kEscape: return "Escape";
    case ModelKey::kSpace: return "Space";
    case ModelKey::kW: return "W";
    case ModelKey::kC: return "C";
    case ModelKey::kX: return "X";
    case ModelKey::kAltW: return "Alt+W";
    case ModelKey::kAltC: return "Alt+C";
  }
  return "?";
}

}  // namespace

// Decides both how a text is drawn (RandomText leaves out pieces no key press produces) and how
// Describe shows it, so a new typed entry has to be added here.
bool IsTyped(Entry entry) {
  return entry == Entry::kTypeAtEnd || entry == Entry::kTypeAtStart || entry == Entry::kTypeOverAll;
}

const char* NameOf(ModelFocus focus) {
  switch (focus) {
    case ModelFocus::kMemo1: return "Memo1";
    case ModelFocus::kMemo2: return "Memo2";
    case ModelFocus::kBitBtn1: return "BitBtn1";
    case ModelFocus::kBitBtn2: return "BitBtn2";
    case ModelFocus::kBitBtn3: return "BitBtn3";
    case ModelFocus::kBitBtn4: return "BitBtn4";
    case ModelFocus::kBitBtn5: return "BitBtn5";
    case ModelFocus::kBitBtn6: return "BitBtn6";
    case ModelFocus::kStringGrid1: return "StringGrid1";
    case ModelFocus::kForm: return "the form";
  }
  return "?";
}

// Any focus outside BitBtn3 to BitBtn6 gives BitBtn2, even BitBtn1 or a memo, so the caller has to
// know that a workflow button has the focus.
ModelButton ButtonAt(ModelFocus focus) {
  switch (focus) {
    case ModelFocus::kBitBtn3: return ModelButton::kBitBtn3;
    case ModelFocus::kBitBtn4: return ModelButton::kBitBtn4;
    case ModelFocus::kBitBtn5: return ModelButton::kBitBtn5;
    case ModelFocus::kBitBtn6: return ModelButton::kBitBtn6;
    default: return ModelButton::kBitBtn2;
  }
}

bool IsMemo(ModelFocus focus) { return focus == ModelFocus::kMemo1 || focus == ModelFocus::kMemo2; }

bool Types(ModelKey key) {
  return key == ModelKey::kEnter || key == ModelKey::kSpace || key == ModelKey::kW ||
         key == ModelKey::kC || key == ModelKey::kX;
}

std::string Describe(const Action& a) {
  std::ostringstream out;
  switch (a.kind) {
    case ActionKind::kEditInput:
    case ActionKind::kEditOutput:
    case ActionKind::kLongInput:
      out << (a.kind == ActionKind::kEditOutput ? "Memo2: " : "Memo1: ") << NameOf(a.entry) << ' '
          << Show(a.text, IsTyped(a.entry));
      break;
    case ActionKind::kPress: out << NameOf(a.button) << ": " << NameOf(a.press); break;
    case ActionKind::kKey: out << "key " << NameOf(a.key); break;
    case ActionKind::kClickInto: out << "mouse click into " << NameOf(a.into); break;
    case ActionKind::kIdle: out << "event loop runs"; break;
  }
  return out.str();
}

// The result depends on `random`, on the model's state and on clean_next_, so a replay needs all
// three alike. The order and number of draws matter as well: one more draw changes every later
// action of a seed.
Action RandomActions::Next(Random& random, const WorkflowModel& model) {
  Action a;
  // The index is cast to ActionKind, so the weights must follow its declaration order. They add up
  // to 98: a button press comes up 30 times in 98, a long input once.
  a.kind = static_cast<ActionKind>(random.Weighted({24, 6, 1, 30, 30, 3, 4}));
  // A text near the limit is cleaned at once, or it would mostly be typed
  // over first; keep such texts rare, each costs a long cleaning.
  if (a.kind == ActionKind::kLongInput &&
      (!random.OneIn(10) || !model.Enabled(ModelButton::kBitBtn4))) {
    // With the one-in-ten draw, about one action in 980 stays a long input, fewer while BitBtn4 is
    // disabled; the rest become ordinary edits of Memo1.
    a.kind = ActionKind::kEditInput;
  }
  // Overrides the kind drawn above. The flag is cleared before returning, so just one press is
  // forced.
  if (clean_next_) {
    a.kind = ActionKind::kPress;
    a.button = ModelFocus::kBitBtn4;
    a.press = static_cast<PressBy>(random.Below(2));
    clean_next_ = false;
    return a;
  }
  clean_next_ = a.kind == ActionKind::kLongInput;
  switch (a.kind) {
    case ActionKind::kEditInput:
    case ActionKind::kEditOutput:
      // Entry's last value, kProgramSetText, is index 7: Below(8) can reach it for Memo1, Below(7)
      // cannot for Memo2. The entry is drawn before the text because IsTyped needs it.
      a.entry = static_cast<Entry>(random.Below(a.kind == ActionKind::kEditInput ? 8 : 7));
      a.text = RandomText(random, IsTyped(a.entry));
      break;
    case ActionKind::kLongInput:
      a.entry = Entry::kSetPlainText;
      a.text = LongText(random);
      break;
    case ActionKind::kPress: {
      // Mostly an enabled button; "Schließen" rarely, as it ends the window.
      constexpr ModelFocus kButtons[] = {ModelFocus::kBitBtn2, ModelFocus::kBitBtn3,
                                         ModelFocus::kBitBtn4, ModelFocus::kBitBtn5,
                                         ModelFocus::kBitBtn6};
      std::vector<ModelFocus> enabled;
      for (ModelFocus button : kButtons) {
        if (model.CanTakeFocus(button)) enabled.push_back(button);
      }
      if (random.OneIn(40)) {
        a.button = ModelFocus::kBitBtn1;
      } else if (!enabled.empty() && !random.OneIn(4)) {
        a.button = enabled[random.Below(enabled.size())];
      } else {
        a.button = kButtons[random.Below(5)];
      }
      a.press = static_cast<PressBy>(random.Below(2));
      break;
    }
    case ActionKind::kKey: {
      const auto pick = [&random] {
        // The index becomes the ModelKey value, so there must be one weight for each key, in the
        // order of the enumerators.
        return static_cast<ModelKey>(random.Weighted({25, 12, 25, 8, 8, 6, 1, 3, 6, 1}));
      };
      a.key = pick();
      // A key that would close the window is drawn again most of the
      // time: a new window costs more than many actions.
      const bool on_close_button = model.window().focus == ModelFocus::kBitBtn1;
      // A plain C counts only outside the memos, since inside one it types a letter; Enter and
      // Space count only while BitBtn1 has the focus.
      const bool closes =
          a.key == ModelKey::kAltC || (a.key == ModelKey::kC && !IsMemo(model.window().focus)) ||
          (on_close_button && (a.key == ModelKey::kEnter || a.key == ModelKey::kSpace));
      // Seven times in eight the closing key gives way to Tab, which moves the focus on instead.
      if (closes && !random.OneIn(8)) a.key = ModelKey::kTab;
      break;
    }
    case ActionKind::kClickInto: {
      constexpr ModelFocus kPlaces[] = {ModelFocus::kMemo1, ModelFocus::kMemo2,
                                        ModelFocus::kStringGrid1};
      a.into = kPlaces[random.Below(3)];
      break;
    }
    case ActionKind::kIdle: break;
  }
  return a;
}

}  // namespace ui::testing
