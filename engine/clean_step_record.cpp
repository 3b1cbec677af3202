#include "engine/clean_step_record.h"

#include <algorithm>
#include <stdexcept>

namespace coding {
namespace {

CleanRule RemovalRule(char c) {
  return c == '\r' || c == '\n' ? CleanRule::kLineBreakRemoved : CleanRule::kRemoved;
}

// What became of the character `c` that gave way to `inserted`.
CleanRule RuleOf(char c, std::string_view inserted) {
  if (inserted.empty()) return RemovalRule(c);
  if (inserted.size() == 1)
    return inserted[0] == c ? CleanRule::kUnchanged : CleanRule::kCapitalLetter;
  return c >= '0' && c <= '9' ? CleanRule::kDigitWrittenOut : CleanRule::kUmlautOrSharpS;
}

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

std::string CleanStepRecord::Consume(Position& position, std::uint32_t offset, std::uint32_t count,
                                     std::string* passed) const {
  if (offset < position.done) throw std::invalid_argument("a cleaning step goes back");
  const std::size_t ahead = position.written.size() + (input_.size() - position.rest);
  const std::size_t skipped = offset - position.done;
  if (skipped + count > ahead) throw std::invalid_argument("a cleaning step passes the text's end");

  // The next `n` characters: first the written ones, then the input's.
  auto take = [&](std::size_t n, std::string* into) {
    const std::size_t from_written = std::min(n, position.written.size());
    if (into != nullptr) into->append(position.written, 0, from_written);
    position.written.erase(0, from_written);
    const std::size_t from_input = n - from_written;
    if (into != nullptr) into->append(input_, position.rest, from_input);
    position.rest += static_cast<std::uint32_t>(from_input);
  };
  take(skipped, passed);
  position.done = offset;
  std::string taken;
  take(count, &taken);
  return taken;
}

void CleanStepRecord::Add(const CleanStep& step) {
  if (step.Removed > 2 || step.Text.size() != step.Length ||
      std::size_t{step.Offset} + step.Inserted > step.Text.size()) {
    throw std::invalid_argument("a cleaning report that no cleaning step gives");
  }
  // Worked out on a copy, so that a report refused halfway leaves the record as it was.
  Position next = last_;
  std::string passed;
  const std::string removed = Consume(next, step.Offset, step.Removed, &passed);
  const std::string_view inserted = step.Text.substr(step.Offset, step.Inserted);
  next.written.insert(0, inserted);
  next.pool += step.Inserted;
  // The text behind the place must be what the record holds there; the
  // written characters and the first characters of the rest are compared,
  // the length as a whole.
  const std::string_view behind = step.Text.substr(step.Offset);
  const std::string_view rest = std::string_view(input_).substr(next.rest);
  const std::size_t compared = std::min<std::size_t>(rest.size(), 16);
  if (next.done + next.written.size() + rest.size() != step.Length ||
      behind.substr(0, next.written.size()) != next.written ||
      behind.substr(next.written.size(), compared) != rest.substr(0, compared)) {
    throw std::invalid_argument("a cleaning report that does not follow from the one before");
  }

  Entry entry{step.Offset, static_cast<std::uint8_t>(step.Removed), 0, CleanRule::kNone,
              CleanRule::kNone};
  if (step.Inserted > 0xFF) throw std::invalid_argument("a cleaning step writes too much");
  entry.inserted = static_cast<std::uint8_t>(step.Inserted);
  if (removed.size() == 1) {
    entry.first = RuleOf(removed[0], inserted);
  } else if (removed.size() == 2) {
    entry.first = RemovalRule(removed[0]);
    entry.second = RuleOf(removed[1], inserted);
  }

  done_ += passed;
  inserted_.append(inserted);
  steps_.push_back(entry);
  last_ = std::move(next);
  if (steps_.size() % kCheckpointInterval == 0) checkpoints_.push_back(last_);
}

CleanStepRecord::Position CleanStepRecord::PositionAfter(std::uint32_t step) const {
  if (step > StepCount()) throw std::out_of_range("no such cleaning step");
  if (step == StepCount()) return last_;
  Position position = checkpoints_[step / kCheckpointInterval];
  for (std::uint32_t s = step / kCheckpointInterval * kCheckpointInterval; s < step; ++s) {
    const Entry& entry = steps_[s];
    Consume(position, entry.offset, entry.removed, nullptr);
    position.written.insert(0, inserted_, position.pool, entry.inserted);
    position.pool += entry.inserted;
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
  recorded.Removed = Consume(position, entry.offset, entry.removed, nullptr);
  recorded.Inserted = inserted_.substr(position.pool, entry.inserted);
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
