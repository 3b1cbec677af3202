// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a cleaning's steps, taken from the cleaning's own progress
// reports while it runs, so that every step can be shown again afterwards:
// what it changed, by which rule, and the whole working text after it.
//
// A cleaning of 65,534 characters reports about as many steps, each with a
// working text of up to 65,534 characters; a copy per step would take
// gigabytes. The record keeps the input once, the cleaned text once, and per
// step eight bytes (place, how many characters gave way to how many, the
// rules) plus the characters the step wrote. A working text is rebuilt from
// the nearest checkpoint before it in time proportional to its length.
//
// The rebuilding rests on one property of the cleaning, which Add checks on
// every report: it never goes back. Each step works at or after the place of
// the step before, so everything in front of a step's place is final, the
// beginning of the cleaned text; behind it stands what the last steps wrote
// and not yet passed (a few characters at most), then the rest of the input
// as it came in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_cleaning.h"

namespace coding {

// One step as the record gives it back. A step replaces the character at its
// place, or removes it and writes out the one that moves up into the place;
// First says what became of Removed[0], Second of Removed[1].
struct RecordedCleanStep {
  std::uint32_t Number = 0;  // 1-based, in the order of the reports
  std::uint32_t Offset = 0;  // 0-based place in the working text
  std::string Removed;       // what stood at Offset before the step
  std::string Inserted;      // what stands at Offset after it
  CleanRule First = CleanRule::kNone;
  CleanRule Second = CleanRule::kNone;
};

// A working text in the three pieces the record keeps it in; joined, they
// are the text the cleaning reported.
struct WorkingText {
  std::string_view Done;  // the cleaned text's beginning, which no later step changes
  std::string Written;    // what the last steps wrote after it and have not passed yet
  std::string_view Rest;  // the end of the input, which no step has reached

  std::size_t Length() const { return Done.size() + Written.size() + Rest.size(); }
  std::string Joined() const;
};

class CleanStepRecord {
 public:
  // A record of the cleaning of `input`, which it copies; no steps yet.
  explicit CleanStepRecord(std::string_view input);

  // Records the next report of CleanText(input). Throws std::invalid_argument
  // for a report that does not follow from the ones before (a step that goes
  // back, or one that does not fit the text or whose rules do not fit its
  // change), so that no wrong text is ever rebuilt from it. The rules are
  // the ones the report carries.
  void Add(const CleanStep& step);

  std::uint32_t StepCount() const { return static_cast<std::uint32_t>(steps_.size()); }
  const std::string& Input() const { return input_; }

  // The working text after step `step` (0: the input, StepCount(): the
  // cleaned text). `step` must not exceed StepCount().
  WorkingText TextAt(std::uint32_t step) const;
  // Step `step`, 1 to StepCount().
  RecordedCleanStep StepAt(std::uint32_t step) const;

  // The bytes the record holds on the heap and in itself.
  std::size_t MemoryBytes() const;

 private:
  // Eight bytes per step: where it worked, how many characters gave way to
  // how many, and the rules.
  struct Entry {
    std::uint32_t offset;
    std::uint8_t removed;
    std::uint8_t inserted;
    CleanRule first;
    CleanRule second;
  };
  static_assert(sizeof(Entry) == 8);

  // Where the replay stands after some step: the working text is
  // done_[0, done) + written + input_[rest, end), and the step's written
  // characters end at inserted_[pool].
  struct Position {
    std::uint32_t done = 0;
    std::uint32_t rest = 0;
    std::uint32_t pool = 0;
    std::string written;
  };

  // Steps between two checkpoints: a working text is rebuilt by replaying
  // at most this many steps of a few characters each.
  static constexpr std::uint32_t kCheckpointInterval = 128;

  // The position after step `step`, replayed from the checkpoint before it.
  Position PositionAfter(std::uint32_t step) const;
  // Replays the recorded `step` on `position`, the position after the step
  // before it, and returns the characters the step removed.
  std::string Replay(Position& position, const Entry& step) const;

  std::string input_;
  std::string done_;      // the cleaned text as far as the cleaning has passed
  std::string inserted_;  // every step's written characters, in order
  std::vector<Entry> steps_;
  std::vector<Position> checkpoints_;  // after steps 0, kCheckpointInterval, ...
  Position last_;                      // after the last recorded step
};

}  // namespace coding
