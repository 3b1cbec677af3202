// Shared by the fuzz targets: a check that stops the run on a broken
// invariant, the rules of the reduced alphabet written out a second time
// (independently of the engine's tables, so that a wrong table entry shows up
// as a disagreement), and the split of a fuzz input into a count and a text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/code_table.h"

// Traps instead of throwing or returning: libFuzzer then keeps the input as a
// crash artifact, and the message names the invariant that broke.
#define TAVIK_FUZZ_CHECK(condition)                                                      \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      __builtin_trap();                                                                  \
    }                                                                                    \
  } while (false)

namespace fuzzing {

// Inputs above this size are not run: a cleaning of that many characters
// would pass the engine's working-length limit anyway, and every step of a
// cleaning moves the rest of the text, so huge inputs only slow the search.
inline constexpr std::size_t kMaxInputSize = 70000;

// The 32 symbols in the counters' slot order: space, A-Z, then . , : - #.
inline constexpr std::string_view kSlotOrder = " ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:-#";

inline bool IsSymbol(char c) { return kSlotOrder.find(c) != std::string_view::npos; }

// The counter slot of `c`, or none.
inline std::optional<std::size_t> SlotOfSymbol(char c) {
  const std::size_t slot = kSlotOrder.find(c);
  if (slot == std::string_view::npos) return std::nullopt;
  return slot;
}

// What the cleaning makes of one input byte, taken as a whole: a-z upper-cased,
// a digit its German number word, an umlaut or ß two capitals, one of the 32
// symbols itself, and nothing for every other byte.
inline std::string_view TranslationOf(char c) {
  static constexpr std::string_view kDigitWords[] = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                     "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  const auto byte = static_cast<unsigned char>(c);
  if (c >= 'a' && c <= 'z') return kSlotOrder.substr(static_cast<std::size_t>(c - 'a' + 1), 1);
  if (c >= '0' && c <= '9') return kDigitWords[c - '0'];
  switch (byte) {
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
  const std::size_t slot = kSlotOrder.find(c);
  return slot == std::string_view::npos ? std::string_view() : kSlotOrder.substr(slot, 1);
}

// True for the bytes that the cleaning writes out as a word of two or more letters.
inline bool IsWrittenOut(char c) { return TranslationOf(c).size() >= 2; }

// The cleaned text in one pass, without the engine's steps.
inline std::string Translate(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  for (const char c : input) out.append(TranslationOf(c));
  return out;
}

// The code of `c` found by a walk over the code table rather than through
// the engine's index; empty for a byte outside the alphabet.
inline std::string_view CodeOf(char c) {
  for (const coding::CodeEntry& entry : coding::CodeTable) {
    if (entry.Symbol == c) return entry.Code;
  }
  return {};
}

// True when `group` (without its space) is the code of some table entry.
inline bool IsTableCode(std::string_view group) {
  return std::any_of(coding::CodeTable.begin(), coding::CodeTable.end(),
                     [group](const coding::CodeEntry& entry) { return entry.Code == group; });
}

// A fuzz input read as a 32-bit count n (little-endian, the first four bytes,
// missing bytes taken as 0) followed by the text.
struct CountAndText {
  std::uint32_t n;
  std::string_view text;
};

inline CountAndText SplitCountAndText(const std::uint8_t* data, std::size_t size) {
  const std::size_t header = std::min<std::size_t>(size, 4);
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < header; ++i) n |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  return {n, std::string_view(reinterpret_cast<const char*>(data) + header, size - header)};
}

}  // namespace fuzzing
