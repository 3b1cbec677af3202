#include "engine/group_decoding.h"

#include <algorithm>
#include <array>

#include "engine/code_table.h"

namespace coding {
namespace {

constexpr std::size_t kLongestCode = 6;

// The symbol of every code, found by its length and value; 0 for none.
constexpr auto kSymbolByCode = [] {
  std::array<std::array<char, 1U << kLongestCode>, kLongestCode + 1> symbols{};
  for (const CodeEntry& entry : CodeTable) {
    std::size_t value = 0;
    for (const char bit : entry.Code) value = value * 2 + (bit == '1' ? 1U : 0U);
    symbols[entry.Code.size()][value] = entry.Symbol;
  }
  return symbols;
}();

}  // namespace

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
    const std::size_t length = p - start;
    const char symbol = length <= kLongestCode ? kSymbolByCode[length][value] : '\0';
    if (symbol == '\0') {
      // No stray character follows in the group, so the group itself is at fault.
      result.Failure = DecodeFailure::UnknownGroup;
      result.FailurePosition = start + 1;
      return result;
    }
    result.Symbols.push_back(symbol);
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
