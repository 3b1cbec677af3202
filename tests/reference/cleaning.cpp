// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reference/cleaning.h"

#include <algorithm>

#include "tests/reference/symbols.h"

namespace reference {

std::string_view CleanedFormOf(char c) {
  static constexpr std::string_view kDigitWords[] = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                     "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  if (c >= 'a' && c <= 'z') return kSymbolsBySlot.substr(static_cast<std::size_t>(c - 'a' + 1), 1);
  if (c >= '0' && c <= '9') return kDigitWords[c - '0'];
  switch (static_cast<unsigned char>(c)) {
    case 0xC4:  // Ä
    case 0xE4:  // ä
      return "AE";
    case 0xD6:  // Ö
    case 0xF6:  // ö
      return "OE";
    case 0xDC:  // Ü
    case 0xFC:  // ü
      return "UE";
    case 0xDF:  // ß
      return "SZ";
    default: break;
  }
  const std::optional<std::size_t> slot = SlotOf(c);
  return slot ? kSymbolsBySlot.substr(*slot, 1) : std::string_view();
}

bool IsWrittenOut(char c) { return CleanedFormOf(c).size() >= 2; }

std::string Clean(std::string_view input) {
  std::string cleaned;
  cleaned.reserve(input.size());
  for (const char c : input) cleaned.append(CleanedFormOf(c));
  return cleaned;
}

std::uint64_t LargestWorkingLength(std::string_view input) {
  // A step that drops a character and writes out the one moving up counts
  // here as two, the drop alone giving a shorter text than the word after
  // it: so the longest text is the same either way.
  std::uint64_t cleaned = 0;
  std::uint64_t largest = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    cleaned += CleanedFormOf(input[i]).size();
    largest = std::max<std::uint64_t>(largest, cleaned + (input.size() - i - 1));
  }
  return largest;
}

bool FitsLengthLimit(std::string_view input) {
  return input.size() <= kLengthLimit && LargestWorkingLength(input) <= kLengthLimit;
}

}  // namespace reference
