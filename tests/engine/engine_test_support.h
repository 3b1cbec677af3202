// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the engine tests: recorders that keep a copy of every
// progress report and a seeded generator of messy Windows-1252 inputs. What
// the cleaning should give comes from the reference model
// (tests/reference/cleaning.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "platform/text/win1252_literal.h"

namespace coding::testing {

using platform::operator""_win1252;

// Names a parameterised test after its table row's `name`.
struct RowName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
    return std::string(row.param.name);
  }
};

// An owned copy of one CleanStep.
struct CleanReport {
  std::string text;
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
  std::uint32_t removed = 0;
  std::uint32_t inserted = 0;
};

struct CleanRecord {
  std::string result;
  std::vector<CleanReport> reports;
};

inline CleanRecord RecordCleaning(std::string_view input) {
  CleanRecord record;
  record.result = CleanText(input, [&](const CleanStep& step) {
    record.reports.push_back(
        {std::string(step.Text), step.Length, step.Offset, step.Removed, step.Inserted});
  });
  return record;
}

// An owned copy of one EncodeStep.
struct EncodeReport {
  std::string code_string;
  std::uint32_t length = 0;
  std::uint32_t bit_count = 0;
  std::uint32_t appended = 0;
};

inline std::vector<EncodeReport> RecordEncoding(std::string_view cleaned, std::uint32_t n,
                                                std::string& code_string) {
  std::vector<EncodeReport> reports;
  EncodeText(cleaned, n, code_string, [&](const EncodeStep& step) {
    reports.push_back({std::string(step.CodeString), step.Length, step.BitCount, step.Appended});
  });
  return reports;
}

inline std::uint32_t CountBits(std::string_view code_string) {
  std::uint32_t bits = 0;
  for (const char c : code_string) bits += (c == '0' || c == '1') ? 1U : 0U;
  return bits;
}

// Inputs of 0 to 40 bytes, mostly the characters that cleaning treats
// specially (letters, digits, umlauts, marks, CR LF, NUL), with some bytes
// drawn from the whole range so that nothing is left out.
inline std::string RandomMessyInput(std::mt19937& rng) {
  static constexpr std::string_view kUmlauts = "ÄÖÜßäöü"_win1252;
  static constexpr std::string_view kRemoved = "!?;/@_()\"'[]{}\téàÿ€\u00A0"_win1252;
  auto pick = [&rng](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  std::string input;
  const std::size_t length = pick(41);
  while (input.size() < length) {
    switch (pick(10)) {
      case 0:
      case 1: input += static_cast<char>('a' + pick(26)); break;
      case 2: input += static_cast<char>('A' + pick(26)); break;
      case 3: input += static_cast<char>('0' + pick(10)); break;
      case 4: input += kUmlauts[pick(kUmlauts.size())]; break;
      case 5: input += " #,-.:"[pick(6)]; break;
      case 6: input += kRemoved[pick(kRemoved.size())]; break;
      case 7: input += "\r\n"; break;
      case 8: input += '\0'; break;
      default: input += static_cast<char>(pick(256)); break;
    }
  }
  return input;
}

}  // namespace coding::testing
