// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading bits back. The input is the text of the decoding
// window's field: it must stop at its first character that is neither a bit
// nor a separator; its groups must read as the reference's codes say; and
// its bits as one block must have as many readings as the reference's codes
// give (counted here in 64 bits for blocks of up to 120 bits), with a
// shortest-code reading that spells the block again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bit_reading.h"
#include "fuzz_support.h"
#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace {

// The readings of `bits` by the reference's codes.
std::uint64_t ReferenceCount(std::string_view bits) {
  std::vector<std::uint64_t> ways(bits.size() + 1, 0);
  ways[bits.size()] = 1;
  for (std::size_t i = bits.size(); i-- > 0;) {
    for (std::size_t length = 1; length <= 6 && i + length <= bits.size(); ++length) {
      if (reference::IsCode(bits.substr(i, length))) ways[i] += ways[i + length];
    }
  }
  return ways[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const coding::CodeReader reader(coding::TableCodes());

  const coding::BitInput input = coding::ReadBitInput(text);
  const std::size_t stop = text.find_first_not_of(std::string_view("01 \t\r\n"));
  TAVIK_FUZZ_CHECK(input.Refused.has_value() == (stop != std::string_view::npos));
  if (input.Refused) {
    TAVIK_FUZZ_CHECK(input.RefusedPosition == stop + 1);
    TAVIK_FUZZ_CHECK(*input.Refused == text[stop]);
    return 0;
  }

  const coding::GroupReading groups = coding::ReadGroups(input, reader);
  const std::size_t count = input.GroupStarts.size();
  std::size_t read = 0;
  for (; read < count; ++read) {
    const std::size_t start = input.GroupStarts[read];
    const std::size_t end = read + 1 < count ? input.GroupStarts[read + 1] : input.Bits.size();
    const std::string_view group = std::string_view(input.Bits).substr(start, end - start);
    if (!reference::IsCode(group)) break;
  }
  TAVIK_FUZZ_CHECK(groups.Reading.Symbols.size() == read);
  TAVIK_FUZZ_CHECK(groups.Group == (read == count ? 0 : read + 1));
  for (std::size_t g = 0; g < read; ++g) {
    TAVIK_FUZZ_CHECK(
        reference::CodeOf(groups.Reading.Symbols[g]) ==
        std::string_view(input.Bits)
            .substr(groups.Reading.Starts[g], reference::CodeOf(groups.Reading.Symbols[g]).size()));
  }

  const coding::BlockReading block = coding::ReadBlock(input.Bits, reader);
  // Up to 120 bits even a block of zeros has fewer than 10^18 readings.
  if (input.Bits.size() <= 120) {
    TAVIK_FUZZ_CHECK(block.Count.Exact);
    TAVIK_FUZZ_CHECK(block.Count.Decimal == std::to_string(ReferenceCount(input.Bits)));
  }
  if (block.Count.IsZero()) {
    TAVIK_FUZZ_CHECK(block.Shortest.Symbols.empty());
    TAVIK_FUZZ_CHECK(block.StuckBit >= 1 && block.StuckBit <= input.Bits.size());
  } else {
    std::string spelled;
    for (const char symbol : block.Shortest.Symbols) spelled += reference::CodeOf(symbol);
    TAVIK_FUZZ_CHECK(spelled == input.Bits);
    TAVIK_FUZZ_CHECK(block.StuckBit == 0);
  }
  return 0;
}
