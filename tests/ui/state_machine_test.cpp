// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The eight combinations of enabled buttons and every transition between
// them, driven through the real window as a table.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

// Replays commands on newly built windows and checks which of five buttons are enabled afterwards.
// States gives each state its flags and a path of commands that leads there; Transitions gives the
// state each command should lead to. The rows refer to states by name, which StateNamed resolves,
// so renaming a state means changing both tables. Run turns a command into input and button
// presses, and EnabledButtons reads the result back. The first test checks the paths by which the
// second reaches its starting states.
enum class Command { CleanText, CleanEmpty, Generate, Switch, Reset, ClearInput };

const char* NameOf(Command command) {
  switch (command) {
    case Command::CleanText: return "CleanInput (not empty)";
    case Command::CleanEmpty: return "CleanInput (empty)";
    case Command::Generate: return "GenerateCode";
    case Command::Switch: return "SwitchLayout";
    case Command::Reset: return "ResetAll";
    case Command::ClearInput: return "ClearInput";
  }
  return "?";
}

// Enabled flags of BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6.
using Buttons = std::array<bool, 5>;

// The flags are what tells one state from another: the eight rows differ pairwise in them, so
// comparing the flags is enough to recognise a state.
struct NamedState {
  const char* name;
  Buttons buttons;
  std::vector<Command> path;  // from the start
};

const std::vector<NamedState>& States() {
  using C = Command;
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // A path can pass through other states: for "Cleaned (switch on)", CleanEmpty leaves BitBtn4 on,
  // Generate adds BitBtn5, and CleanText then turns BitBtn4 off while BitBtn5 stays on.
  static const std::vector<NamedState> states = {
      {"Start", {false, true, true, false, false}, {}},
      {"Cleaned", {true, false, false, false, true}, {C::CleanText}},
      {"Cleaned (switch on)",
       {true, false, false, true, true},
       {C::CleanEmpty, C::Generate, C::CleanText}},
      {"Input empty", {true, false, true, false, true}, {C::CleanEmpty}},
      {"Input empty (switch on)",
       {true, false, true, true, true},
       {C::CleanEmpty, C::Generate, C::CleanEmpty}},
      {"Generated", {false, false, false, true, true}, {C::CleanText, C::Generate}},
      {"Generated (clean on)", {false, false, true, true, true}, {C::CleanEmpty, C::Generate}},
      {"After reset", {false, true, true, false, true}, {C::CleanText, C::Reset}},
  };
  return states;
}

// A row that leads back to its own state differs from one with nullptr: there the flags alone are
// compared, while nullptr asks that the whole visible state apart from Memo1 stays as it was.
struct Transition {
  const char* from;
  Command command;
  const char* to;  // nullptr: the command is not on offer
};

// Every state against every command; a command not on offer is a press of a
// disabled button, which must change nothing.
const std::vector<Transition>& Transitions() {
  using C = Command;
  // The targets agree with the flags in States: "Generated" has just BitBtn5 and BitBtn6 enabled,
  // so its rows offer Switch and Reset and the other four are nullptr.
  static const std::vector<Transition> table = {
      {"Start", C::CleanText, "Cleaned"},
      {"Start", C::CleanEmpty, "Input empty"},
      {"Start", C::Generate, nullptr},
      {"Start", C::Switch, nullptr},
      {"Start", C::Reset, nullptr},
      {"Start", C::ClearInput, "Start"},

      {"Cleaned", C::CleanText, nullptr},
      {"Cleaned", C::CleanEmpty, nullptr},
      {"Cleaned", C::Generate, "Generated"},
      {"Cleaned", C::Switch, nullptr},
      {"Cleaned", C::Reset, "After reset"},
      {"Cleaned", C::ClearInput, nullptr},

      {"Cleaned (switch on)", C::CleanText, nullptr},
      {"Cleaned (switch on)", C::CleanEmpty, nullptr},
      {"Cleaned (switch on)", C::Generate, "Generated"},
      {"Cleaned (switch on)", C::Switch, "Cleaned (switch on)"},
      {"Cleaned (switch on)", C::Reset, "After reset"},
      {"Cleaned (switch on)", C::ClearInput, nullptr},

      {"Input empty", C::CleanText, "Cleaned"},
      {"Input empty", C::CleanEmpty, "Input empty"},
      {"Input empty", C::Generate, "Generated (clean on)"},
      {"Input empty", C::Switch, nullptr},
      {"Input empty", C::Reset, "After reset"},
      {"Input empty", C::ClearInput, nullptr},

      {"Input empty (switch on)", C::CleanText, "Cleaned (switch on)"},
      {"Input empty (switch on)", C::CleanEmpty, "Input empty (switch on)"},
      {"Input empty (switch on)", C::Generate, "Generated (clean on)"},
      {"Input empty (switch on)", C::Switch, "Input empty (switch on)"},
      {"Input empty (switch on)", C::Reset, "After reset"},
      {"Input empty (switch on)", C::ClearInput, nullptr},

      {"Generated", C::CleanText, nullptr},
      {"Generated", C::CleanEmpty, nullptr},
      {"Generated", C::Generate, nullptr},
      {"Generated", C::Switch, "Generated"},
      {"Generated", C::Reset, "After reset"},
      {"Generated", C::ClearInput, nullptr},

      {"Generated (clean on)", C::CleanText, "Cleaned (switch on)"},
      {"Generated (clean on)", C::CleanEmpty, "Input empty (switch on)"},
      {"Generated (clean on)", C::Generate, nullptr},
      {"Generated (clean on)", C::Switch, "Generated (clean on)"},
      {"Generated (clean on)", C::Reset, "After reset"},
      {"Generated (clean on)", C::ClearInput, nullptr},

      {"After reset", C::CleanText, "Cleaned"},
      {"After reset", C::CleanEmpty, "Input empty"},
      {"After reset", C::Generate, nullptr},
      {"After reset", C::Switch, nullptr},
      {"After reset", C::Reset, "After reset"},
      {"After reset", C::ClearInput, "After reset"},
  };
  return table;
}

const NamedState& StateNamed(const char* name) {
  for (const NamedState& state : States()) {
    if (std::string_view(state.name) == name) return state;
  }
  // A misspelled name in a table ends the test with an exception instead of being compared with
  // some other state.
  throw std::logic_error(name);
}

class StateMachineTest : public FormTest {
 protected:
  // The two clean commands set the input whether or not the button is enabled, so Memo1 can change
  // even when the press does nothing.
  void Run(Command command) {
    switch (command) {
      case Command::CleanText:
        SetInput("a");
        Clean();
        break;
      case Command::CleanEmpty:
        SetInput("");
        Clean();
        break;
      case Command::Generate: Press(form_->BitBtn2); break;
      case Command::Switch: Press(form_->BitBtn5); break;
      case Command::Reset: Press(form_->BitBtn6); break;
      case Command::ClearInput: Press(form_->BitBtn3); break;
    }
  }
  Buttons EnabledButtons() { return ReadVisibleState(*form_).Enabled; }
};

TEST_F(StateMachineTest, EveryPathReachesItsState) {
  for (const NamedState& state : States()) {
    SCOPED_TRACE(state.name);
    // A path starts at a new window, so no state may inherit the buttons of the one before.
    form_ = std::make_unique<TForm1>(message_boxes_, state_);
    for (Command command : state.path) Run(command);
    EXPECT_EQ(EnabledButtons(), state.buttons);
  }
}

TEST_F(StateMachineTest, EveryTransitionLeadsWhereTheTableSays) {
  // Eight states times six commands make 48 rows. The 6 is written by hand and has to grow with
  // Command.
  ASSERT_EQ(Transitions().size(), States().size() * 6);
  for (const Transition& t : Transitions()) {
    SCOPED_TRACE(std::string(t.from) + " --" + NameOf(t.command) + "-->");
    // Reset before the new window gets it, so that no cleaned text from the previous row is left
    // in it.
    state_ = CodingState{};
    form_ = std::make_unique<TForm1>(message_boxes_, state_);
    form_->FormCreate();
    const NamedState& from = StateNamed(t.from);
    for (Command command : from.path) Run(command);
    // Stops the test when the path missed its state, since the command's result would then say
    // nothing about this row.
    ASSERT_EQ(EnabledButtons(), from.buttons);

    const VisibleState before = ReadVisibleState(*form_);
    const std::string cleaned_before = state_.CleanedText;
    Run(t.command);
    if (t.to == nullptr) {
      // A disabled button ignores the press; only the input set by the
      // test itself may differ.
      VisibleState after = ReadVisibleState(*form_);
      after.Memo1 = before.Memo1;
      EXPECT_EQ(DescribeState(after), DescribeState(before));
      EXPECT_EQ(state_.CleanedText, cleaned_before);
    } else {
      EXPECT_EQ(EnabledButtons(), StateNamed(t.to).buttons) << "expected " << t.to;
    }
  }
}

}  // namespace
}  // namespace ui::testing
