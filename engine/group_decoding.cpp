// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/group_decoding.h"

#include <algorithm>

#include "engine/code_table.h"

namespace coding {

GroupDecoding DecodeGroups(std::string_view code_string) {
  GroupDecoding result;
  result.Symbols.reserve(code_string.size() / 4);
  std::size_t p = 0;
  while (p < code_string.size()) {
    const std::size_t start = p;
    std::size_t value = 0;
    for (; p < code_string.size() && code_string[p] != ' '; ++p) {
      const char c = code_string[p];
      if (c != '0' && c != '1') {
        result.Failure = DecodeFailure::StrayCharacter;
        result.FailurePosition = p + 1;
        return result;
      }
      // Only the value of a group of at most six bits matters.
      value = (value * 2 + (c == '1' ? 1U : 0U)) & ((1U << kLongestCode) - 1);
    }
    const unsigned rank = RankOfCode(p - start, value);
    if (rank == 0) {
      // No stray character follows in the group, so the group itself is at fault.
      result.Failure = DecodeFailure::UnknownGroup;
      result.FailurePosition = start + 1;
      return result;
    }
    result.Symbols.push_back(EntryByRank(rank).Symbol);
    ++p;  // the closing space, if any
  }
  return result;
}

TextComparison CompareWithCleaned(std::string_view decoded, std::string_view cleaned) {
  const auto [d, c] = std::mismatch(decoded.begin(), decoded.end(), cleaned.begin(), cleaned.end());
  if (d == decoded.end() && c == cleaned.end()) return {};
  TextComparison result;
  result.Matches = false;
  result.Position = static_cast<std::size_t>(d - decoded.begin()) + 1;
  if (d != decoded.end()) result.Decoded = *d;
  if (c != cleaned.end()) result.Cleaned = *c;
  return result;
}

}  // namespace coding
