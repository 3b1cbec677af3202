// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Random sequences of user actions through the real window: texts typed with
// the keyboard or pasted into both memos, buttons clicked with the mouse, and
// keys (Tab, Shift+Tab, Enter, Escape, Space, letters, Alt with a letter)
// pressed wherever the previous action left the focus; the focus is never
// set by hand. After every action the whole visible state, the keyboard
// focus and the coding state are compared with the workflow model, so that
// any order of commands and keys the user can produce is checked against the
// rules, not only the paths that other tests walk on purpose. A key or click
// that closes the window ends it; the sequence goes on in a new one.
//
// TAVIK_RANDOM_SEED sets the first sequence's seed (sequence i uses seed + i)
// and TAVIK_RANDOM_SEQUENCES the number of sequences. A divergence prints
// the settings that replay it and every action since its window opened.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/random_action.h"
#include "tests/ui/random_numbers.h"
#include "tests/ui/sequence_harness.h"
#include "tests/ui/workflow_model.h"

namespace ui::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20260622;
constexpr std::uint64_t kDefaultSequences = 2000;
// A new window costs more than a sequence's actions, so a window serves ten
// sequences in a row; each goes on from the state the one before it left.
constexpr std::uint64_t kSequencesPerWindow = 10;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  return std::strtoull(value, nullptr, 0);
}

class RandomSequenceTest : public SequenceHarness {};

TEST_F(RandomSequenceTest, EveryActionLeavesTheWindowAsTheModelSays) {
  const std::uint64_t seed = EnvNumber("TAVIK_RANDOM_SEED", kDefaultSeed);
  const std::uint64_t sequences = EnvNumber("TAVIK_RANDOM_SEQUENCES", kDefaultSequences);
  std::optional<WorkflowModel> model;
  // Every action since the first sequence of this group of sequences.
  std::vector<std::string> log;
  std::uint64_t first_in_window = 0;
  std::uint64_t actions_run = 0;
  std::uint64_t near_limit = 0;
  std::uint64_t closes = 0;
  boxes_ = {};
  for (std::uint64_t i = 0; i < sequences; ++i) {
    if (i % kSequencesPerWindow == 0) {
      NewWindow();
      ASSERT_FALSE(HasFatalFailure());
      model.emplace(form_->Memo1->Text());
      log.clear();
      first_in_window = i;
    }
    Random random(seed + i);
    const std::size_t length = 1 + random.Below(16);
    for (std::size_t step = 0; step <= length; ++step) {
      // Each sequence ends by letting the event loop run, which also
      // compares the Qt widgets themselves.
      const Action action = step == length ? Action{} : actions_.Next(random, *model);
      // Streamed, not joined with "[" + ...: GCC 12 warns about a memcpy
      // overlap inside libstdc++ for operator+(const char*, std::string&&)
      // that cannot happen (a -Wrestrict false positive, GCC bug 105329).
      std::ostringstream entry;
      entry << '[' << i << "] " << Describe(action);
      log.push_back(entry.str());
      if (action.kind == ActionKind::kLongInput) ++near_limit;
      const std::optional<std::string> failure = Perform(action, *model);
      ++actions_run;
      if (!failure && model->window().closed) {
        // The sequence goes on in a new window, as the user would start the
        // program again.
        ++closes;
        NewWindow();
        ASSERT_FALSE(HasFatalFailure());
        model.emplace(form_->Memo1->Text());
        std::ostringstream reopened;
        reopened << '[' << i << "] the window closed; a new one opens";
        log.push_back(reopened.str());
      }
      if (!failure) continue;
      std::ostringstream message;
      message << "Sequence " << i << " diverged from the model after its action " << step + 1
              << ".\n"
              << "Replay with TAVIK_RANDOM_SEED=" << seed + first_in_window
              << " TAVIK_RANDOM_SEQUENCES=" << i - first_in_window + 1
              << " (the window opens afresh every " << kSequencesPerWindow
              << " sequences and after it closed).\n"
              << "Actions since then, [sequence]:\n";
      for (std::size_t n = 0; n < log.size(); ++n)
        message << "  " << n + 1 << ". " << log[n] << '\n';
      message << "Differences:\n" << *failure;
      FAIL() << message.str();
    }
  }
  std::printf(
      "[ random   ] first seed %llu: %llu sequences, %llu actions, %llu texts near the limit, %llu empty and %llu overlong inputs refused, %llu windows closed\n",
      static_cast<unsigned long long>(seed), static_cast<unsigned long long>(sequences),
      static_cast<unsigned long long>(actions_run), static_cast<unsigned long long>(near_limit),
      static_cast<unsigned long long>(boxes_[0]), static_cast<unsigned long long>(boxes_[1]),
      static_cast<unsigned long long>(closes));
}

}  // namespace
}  // namespace ui::testing
