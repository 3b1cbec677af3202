// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/encode_step_record.h"

#include <stdexcept>

namespace coding {
namespace {

// Stores a coding run compactly and rebuilds its steps on request. Add checks each report against
// the state left by the one before, then appends only the new characters and one pair of length
// and bit count. The accessors cut views out of the one stored string using those lengths, so a
// later Add may invalidate views handed out earlier.
std::size_t HeapBytes(const std::string& text) {
  // A capacity no larger than an empty string's means the characters sit inside the object, which
  // sizeof already counts; the extra byte is the terminator.
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

}  // namespace

EncodeStepRecord::EncodeStepRecord(std::string_view text) : text_(text) {
  steps_.reserve(text.size());
}

void EncodeStepRecord::Add(const EncodeStep& step) {
  // Rejecting Appended above Length here keeps the subtraction below from wrapping, and ensures
  // that back() is called on a string that is not empty.
  if (steps_.size() >= text_.size() || step.CodeString.size() != step.Length ||
      step.Appended > step.Length || step.Appended > 0xFF) {
    throw std::invalid_argument("a coding report that no coding step gives");
  }
  const std::uint32_t before = step.Length - step.Appended;
  // The first report may follow a code string handed in: its beginning.
  const std::size_t previous = steps_.empty() ? before : code_string_.size();
  if (before != previous || (step.Appended > 0 && step.CodeString.back() != ' ')) {
    throw std::invalid_argument("a coding report that does not follow from the one before");
  }
  if (steps_.empty()) {
    code_string_.assign(step.CodeString.substr(0, before));
    start_length_ = before;
    // One appended character is the space, the rest are bits: a first report of "000 " has
    // BitCount 3 and Appended 4, so 0 bits stood before it.
    start_bits_ = step.Appended > 0 ? step.BitCount - (step.Appended - 1) : step.BitCount;
  }
  code_string_.append(step.CodeString.substr(before));
  steps_.push_back({step.Length, step.BitCount});
}

std::string_view EncodeStepRecord::CodeStringAt(std::uint32_t step) const {
  if (step > StepCount()) throw std::out_of_range("no such coding step");
  const std::uint32_t length = step == 0 ? start_length_ : steps_[step - 1].length;
  return std::string_view(code_string_).substr(0, length);
}

std::uint32_t EncodeStepRecord::BitCountAt(std::uint32_t step) const {
  if (step > StepCount()) throw std::out_of_range("no such coding step");
  return step == 0 ? start_bits_ : steps_[step - 1].bits;
}

RecordedEncodeStep EncodeStepRecord::StepAt(std::uint32_t step) const {
  if (step == 0 || step > StepCount()) throw std::out_of_range("no such coding step");
  // A step begins where the one before ended. For "EN" the string is "001 0000 " with lengths 4
  // and 9, so step 2 starts at 4 and its code is the 4 characters 0000.
  const std::uint32_t start = step == 1 ? start_length_ : steps_[step - 2].length;
  const std::uint32_t end = steps_[step - 1].length;
  RecordedEncodeStep recorded;
  recorded.Number = step;
  recorded.Symbol = text_[step - 1];
  // A group is the code and one space.
  if (end > start) recorded.Code = std::string_view(code_string_).substr(start, end - start - 1);
  recorded.CodeStart = start;
  recorded.BitCount = steps_[step - 1].bits;
  return recorded;
}

std::size_t EncodeStepRecord::MemoryBytes() const {
  return sizeof(*this) + HeapBytes(text_) + HeapBytes(code_string_) +
         steps_.capacity() * sizeof(Entry);
}

}  // namespace coding
