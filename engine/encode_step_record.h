// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a coding's steps, taken from EncodeText's own progress
// reports while it runs, so that every step can be shown again afterwards:
// the symbol, its code and the bits so far, and the code string as it stood.
// The code string only grows, so the record keeps it once, whole, and per
// step its length and the bits as reported; the code string after a step is
// its beginning up to that length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_generation.h"

namespace coding {

// One step as the record gives it back.
struct RecordedEncodeStep {
  std::uint32_t Number = 0;     // 1-based: the position in the text being coded
  char Symbol = 0;              // the character at that position
  std::string_view Code;        // its code, without the space after it; empty when it has none
  std::uint32_t CodeStart = 0;  // where the code stands in the code string
  std::uint32_t BitCount = 0;   // the bits of the code string after the step
};

class EncodeStepRecord {
 public:
  // A record of the coding of `text` (what EncodeText is given), which it
  // copies; no steps yet.
  explicit EncodeStepRecord(std::string_view text);

  // Records the next report of EncodeText(text, ...). Throws
  // std::invalid_argument for a report that does not follow from the ones
  // before: a code string that is not the previous one with the appended
  // characters, or more reports than the text has characters.
  void Add(const EncodeStep& step);

  std::uint32_t StepCount() const { return static_cast<std::uint32_t>(steps_.size()); }
  const std::string& Text() const { return text_; }

  // The code string after step `step` (0: as it stood before the first),
  // a view of the record. `step` must not exceed StepCount().
  std::string_view CodeStringAt(std::uint32_t step) const;
  // The bits of that code string, as reported.
  std::uint32_t BitCountAt(std::uint32_t step) const;
  // Step `step`, 1 to StepCount().
  RecordedEncodeStep StepAt(std::uint32_t step) const;

  // The bytes the record holds on the heap and in itself.
  std::size_t MemoryBytes() const;

 private:
  struct Entry {
    std::uint32_t length;  // of the code string after the step
    std::uint32_t bits;    // in it
  };

  std::string text_;
  std::string code_string_;  // the code string after the last recorded step
  std::uint32_t start_length_ = 0;
  std::uint32_t start_bits_ = 0;
  std::vector<Entry> steps_;
};

}  // namespace coding
