// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/clean_step_record.h"

#include <algorithm>
#include <stdexcept>

namespace coding {
namespace {

// The heap bytes of a string beyond the string object itself.
std::size_t HeapBytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

}  // namespace

std::string WorkingText::Joined() const {
  std::string text;
  text.reserve(Length());
  text.append(Done).append(Written).append(Rest);
  return text;
}

CleanStepRecord::CleanStepRecord(std::string_view input) : input_(input) {
  // One report per input character, and one for the empty input.
  const std::size_t steps = std::max<std::size_t>(input.size(), 1);
  steps_.reserve(steps);
  done_.reserve(input.size());
  inserted_.reserve(input.size());
  checkpoints_.reserve(steps / kCheckpointInterval + 1);
  checkpoints_.push_back(last_);
}

std::string CleanStepRecord::Replay(Position& position, const Entry& step) const {
  // The next `n` characters: first the written ones, then the input's.
  auto take = [&](std::size_t n) {
    const std::size_t from_written = std::min(n, position.written.size());
    std::string taken = position.written.substr(0, from_written);
    position.written.erase(0, from_written);
    taken.append(input_, position.rest, n - from_written);
    position.rest += static_cast<std::uint32_t>(n - from_written);
    return taken;
  };
  take(step.offset - position.done);
  position.done = step.offset;
  std::string removed = take(step.removed);
  position.written.insert(0, inserted_, position.pool, step.inserted);
  position.pool += step.inserted;
  return removed;
}

void CleanStepRecord::Add(const CleanStep& step) {
  if (step.Removed > 2 || step.Inserted > 0xFF || step.Text.size() != step.Length ||
      std::size_t{step.Offset} + step.Inserted > step.Text.size()) {
    throw std::invalid_argument("a cleaning report that no cleaning step gives");
  }
  // A step rewrites one character, or removes one and writes out the one
  // that moves up; only the report of the empty input has no character.
  if ((step.Removed == 0) != (step.First == CleanRule::kNone) ||
      (step.Removed == 2) != (step.Second != CleanRule::kNone)) {
    throw std::invalid_argument("a cleaning report whose rules do not fit its change");
  }
  if (step.Offset < last_.done) throw std::invalid_argument("a cleaning step goes back");
  // Everything is checked before anything changes, so that a refused report
  // leaves the record as it was; the cleaning calls this for every step, so
  // it works on views and copies only what the record keeps.
  const std::string& written = last_.written;
  const std::string_view rest = std::string_view(input_).substr(last_.rest);
  const std::size_t passed = step.Offset - last_.done;
  const std::size_t consumed = passed + step.Removed;
  if (consumed > written.size() + rest.size()) {
    throw std::invalid_argument("a cleaning step passes the text's end");
  }
  const std::size_t written_left = written.size() - std::min(consumed, written.size());
  const std::uint32_t next_rest =
      last_.rest + static_cast<std::uint32_t>(consumed - std::min(consumed, written.size()));
  const std::string_view inserted = step.Text.substr(step.Offset, step.Inserted);
  // The text behind the step must be what the record holds there: the
  // written characters left and the first characters of the rest are
  // compared, the length as a whole.
  const std::string_view behind = step.Text.substr(step.Offset + step.Inserted);
  const std::string_view next_input = std::string_view(input_).substr(next_rest);
  const std::size_t compared = std::min<std::size_t>(next_input.size(), 16);
  if (std::size_t{step.Offset} + step.Inserted + written_left + next_input.size() != step.Length ||
      behind.substr(0, written_left) !=
          std::string_view(written).substr(written.size() - written_left) ||
      behind.substr(written_left, compared) != next_input.substr(0, compared)) {
    throw std::invalid_argument("a cleaning report that does not follow from the one before");
  }

  const Entry entry{step.Offset, static_cast<std::uint8_t>(step.Removed),
                    static_cast<std::uint8_t>(step.Inserted), step.First, step.Second};

  // The characters passed are final: the cleaned text's next ones.
  const std::size_t passed_written = std::min(passed, written.size());
  done_.append(written, 0, passed_written);
  done_.append(rest.substr(0, passed - passed_written));
  std::string next_written(inserted);
  next_written.append(written, written.size() - written_left, written_left);
  last_.written = std::move(next_written);
  last_.done = step.Offset;
  last_.rest = next_rest;
  last_.pool += step.Inserted;
  inserted_.append(inserted);
  steps_.push_back(entry);
  if (steps_.size() % kCheckpointInterval == 0) checkpoints_.push_back(last_);
}

CleanStepRecord::Position CleanStepRecord::PositionAfter(std::uint32_t step) const {
  if (step > StepCount()) throw std::out_of_range("no such cleaning step");
  if (step == StepCount()) return last_;
  Position position = checkpoints_[step / kCheckpointInterval];
  for (std::uint32_t s = step / kCheckpointInterval * kCheckpointInterval; s < step; ++s) {
    Replay(position, steps_[s]);
  }
  return position;
}

WorkingText CleanStepRecord::TextAt(std::uint32_t step) const {
  Position position = PositionAfter(step);
  return {std::string_view(done_).substr(0, position.done), std::move(position.written),
          std::string_view(input_).substr(position.rest)};
}

RecordedCleanStep CleanStepRecord::StepAt(std::uint32_t step) const {
  if (step == 0 || step > StepCount()) throw std::out_of_range("no such cleaning step");
  Position position = PositionAfter(step - 1);
  const Entry& entry = steps_[step - 1];
  RecordedCleanStep recorded;
  recorded.Number = step;
  recorded.Offset = entry.offset;
  recorded.Inserted = inserted_.substr(position.pool, entry.inserted);
  recorded.Removed = Replay(position, entry);
  recorded.First = entry.first;
  recorded.Second = entry.second;
  return recorded;
}

std::size_t CleanStepRecord::MemoryBytes() const {
  std::size_t bytes = sizeof(*this) + HeapBytes(input_) + HeapBytes(done_) + HeapBytes(inserted_) +
                      HeapBytes(last_.written) + steps_.capacity() * sizeof(Entry) +
                      checkpoints_.capacity() * sizeof(Position);
  for (const Position& checkpoint : checkpoints_) bytes += HeapBytes(checkpoint.written);
  return bytes;
}

}  // namespace coding
