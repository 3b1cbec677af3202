// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared by the fuzz targets: a check that stops the run on a broken
// invariant, and the split of a fuzz input into a count and a text. The rules
// the engine is checked against are the tests' reference model
// (tests/reference), written independently of the engine's tables, so that
// a wrong table entry shows up as a disagreement.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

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
