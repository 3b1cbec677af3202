// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/bit_reading.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace coding {
namespace {

// A count of readings: exact in 128 bits until it no longer fits, and
// always as a binary floating-point number with an exponent of its own,
// since the counts of long blocks have tens of thousands of digits.
struct Count {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  bool overflow = false;      // the exact value no longer fits
  long double mantissa = 0;   // 0 or in [0.5, 1)
  std::int64_t exponent = 0;  // the value is mantissa × 2^exponent

  // After an overflow, low and high hold only the remainder modulo 2^128 and may both be zero, as
  // with 2^127 + 2^127, so the flag counts as positive too.
  bool Positive() const { return overflow || low != 0 || high != 0; }

  static Count One() {
    Count one;
    one.low = 1;
    one.mantissa = 0.5L;
    one.exponent = 1;
    return one;
  }

  void Add(const Count& other) {
    if (!other.Positive()) return;
    const std::uint64_t new_low = low + other.low;
    const std::uint64_t carry = new_low < low ? 1 : 0;
    const std::uint64_t partial = high + other.high;
    const std::uint64_t new_high = partial + carry;
    // The carry is added in a second step, which can wrap on its own: a partial sum of 2^64 - 1
    // plus carry 1 gives 0. Hence the two comparisons.
    const bool wrapped = partial < high || new_high < partial;
    overflow = overflow || other.overflow || wrapped;
    low = new_low;
    high = new_high;

    if (mantissa == 0) {
      mantissa = other.mantissa;
      exponent = other.exponent;
      return;
    }
    // Align the smaller number to the larger one's exponent.
    const bool other_larger = other.exponent > exponent;
    const std::int64_t difference =
        other_larger ? other.exponent - exponent : exponent - other.exponent;
    const long double larger = other_larger ? other.mantissa : mantissa;
    const long double smaller = other_larger ? mantissa : other.mantissa;
    const std::int64_t base = other_larger ? other.exponent : exponent;
    long double sum = larger;
    // A number 80 or more binary places smaller is left out; the bound also keeps the cast to int
    // in range.
    if (difference < 80) sum += std::ldexp(smaller, -static_cast<int>(difference));
    int shift = 0;
    // Brings the sum back into [0.5, 1). For 1 + 1, 0.5 + 0.5 = 1.0 becomes 0.5 with shift 1, so
    // the exponent goes from 1 to 2: 0.5 × 2^2 = 2.
    mantissa = std::frexp(sum, &shift);
    exponent = base + shift;
  }
};

// The exact decimal digits of a 128-bit number.
std::string Decimal(std::uint64_t high, std::uint64_t low) {
  std::array<std::uint32_t, 4> words = {
      static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
      static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
  std::string digits;
  auto is_zero = [&] {
    return std::all_of(words.begin(), words.end(), [](std::uint32_t w) { return w == 0; });
  };
  // Each pass divides the whole number by 10, most significant word first, and yields its last
  // digit. The loop tests at its end so that zero still gives "0".
  do {
    std::uint64_t remainder = 0;
    for (std::uint32_t& word : words) {
      // The remainder is below 10, so the quotient of this value fits into 32 bits again.
      const std::uint64_t value = (remainder << 32) | word;
      word = static_cast<std::uint32_t>(value / 10);
      remainder = value % 10;
    }
    digits.push_back(static_cast<char>('0' + remainder));
  } while (!is_zero());
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// Gives the full digits while they are few enough, otherwise four leading digits and a power of
// ten. These come from the exact digits, or from the floating-point number once 128 bits
// overflowed.
ReadingCount ToReadingCount(const Count& count) {
  ReadingCount result;
  if (!count.overflow) {
    const std::string digits = Decimal(count.high, count.low);
    if (digits.size() <= ReadingCount::kExactDigits) {
      result.Decimal = digits;
      return result;
    }
    // From the exact digits: the first four, rounded at the fifth.
    result.Exact = false;
    result.Digits = digits.size();
    unsigned leading = static_cast<unsigned>(std::stoul(digits.substr(0, 4)));
    std::uint64_t exponent = digits.size() - 1;
    // Digits 99996... round up from 9999 to 10000, which becomes 1000 with the exponent one
    // higher. Digits keeps the length of the unrounded number.
    if (digits[4] >= '5' && ++leading == 10000) {
      leading = 1000;
      ++exponent;
    }
    result.Leading = leading;
    result.Exponent = exponent;
    return result;
  }
  result.Exact = false;
  const long double log10 =
      std::log10(count.mantissa) + static_cast<long double>(count.exponent) * std::log10(2.0L);
  const long double whole = std::floor(log10);
  result.Digits = static_cast<std::uint64_t>(whole) + 1;
  // The fraction of the logarithm plus 3 lies in [3, 4), which gives four digits before the point.
  // For 2^200 the logarithm is about 60.206, so Digits is 61, Leading 1607 and Exponent 60.
  long double leading = std::round(std::pow(10.0L, log10 - whole + 3));
  std::uint64_t exponent = static_cast<std::uint64_t>(whole);
  if (leading >= 10000) {
    leading = 1000;
    ++exponent;
  }
  result.Leading = static_cast<unsigned>(leading);
  result.Exponent = exponent;
  return result;
}

}  // namespace

SymbolCodes TableCodes() {
  SymbolCodes codes;
  for (const CodeEntry& entry : CodeTable) codes[entry.Rank - 1] = std::string(entry.Code);
  return codes;
}

// Builds a binary tree in which each code is a path from the root and its last node carries the
// symbol's rank; rank 0 marks a node where no code ends. Throws std::invalid_argument on a
// character other than 0 and 1 or on a code given twice.
CodeReader::CodeReader(const SymbolCodes& codes) : nodes_(1), codes_(codes) {
  for (unsigned rank = 1; rank <= kSymbolCount; ++rank) {
    const std::string& code = codes[rank - 1];
    // A symbol without a code is left out; otherwise the root itself would get its rank.
    if (code.empty()) continue;
    std::size_t node = kRoot;
    for (const char bit : code) {
      if (bit != '0' && bit != '1')
        throw std::invalid_argument("a code holds a character other than 0 and 1");
      const std::size_t side = bit == '1' ? 1 : 0;
      if (nodes_[node].rank != 0) prefix_free_ = false;
      if (nodes_[node].child[side] == kNone) {
        // Nodes refer to each other by index, because emplace_back may move them all. The size
        // before the call is the new node's index.
        nodes_[node].child[side] = nodes_.size();
        nodes_.emplace_back();
      }
      node = nodes_[node].child[side];
    }
    if (nodes_[node].rank != 0) throw std::invalid_argument("two symbols share a code");
    // Catches a short code that comes after a longer one, such as 0 after 01. The check inside the
    // loop catches the opposite order.
    if (HasChildren(node)) prefix_free_ = false;
    nodes_[node].rank = rank;
  }
}

// The node returned may lie in the middle of a code, so callers must still look at its rank. Empty
// bits give the root.
std::size_t CodeReader::Find(std::string_view bits) const {
  std::size_t node = kRoot;
  for (const char bit : bits) {
    node = Next(node, bit);
    if (node == kNone) return kNone;
  }
  return node;
}

BitInput ReadBitInput(std::string_view text) {
  BitInput input;
  input.Bits.reserve(text.size());
  bool in_group = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '0' || c == '1') {
      if (!in_group) {
        // GroupStarts counts in the bits without separators, GroupOffsets in the original text:
        // "01 1" gives starts 0 and 2, but offsets 0 and 3.
        input.GroupStarts.push_back(input.Bits.size());
        input.GroupOffsets.push_back(i);
        in_group = true;
      }
      input.Bits.push_back(c);
    } else if (IsBitSeparator(c)) {
      in_group = false;
    } else {
      // Reading stops here, and the bits and groups before the refused character stay in the
      // result. The position counts from 1.
      input.Refused = c;
      input.RefusedPosition = i + 1;
      break;
    }
  }
  return input;
}

// Each group must be exactly one whole code. The first that is not ends the reading, and the
// symbols before it are kept.
GroupReading ReadGroups(const BitInput& input, const CodeReader& reader) {
  GroupReading result;
  const std::size_t groups = input.GroupStarts.size();
  result.Reading.Symbols.reserve(groups);
  result.Reading.Starts.reserve(groups);
  for (std::size_t g = 0; g < groups; ++g) {
    const std::size_t start = input.GroupStarts[g];
    const std::size_t end = g + 1 < groups ? input.GroupStarts[g + 1] : input.Bits.size();
    std::size_t node = CodeReader::kRoot;
    for (std::size_t b = start; b < end && node != CodeReader::kNone; ++b) {
      node = reader.Next(node, input.Bits[b]);
    }
    const unsigned rank = node == CodeReader::kNone ? 0 : reader.RankAt(node);
    // Rank 0 covers both a path that leaves the tree and a group that ends in the middle of a
    // code.
    if (rank == 0) {
      result.Group = g + 1;
      result.FirstBit = start + 1;
      // The end is exclusive and counts from 0, which makes it the last bit's number counted from
      // 1.
      result.LastBit = end;
      result.GroupBits = input.Bits.substr(start, end - start);
      result.Offset = input.GroupOffsets[g];
      result.Length = end - start;
      result.Reading.End = start;
      return result;
    }
    result.Reading.Symbols.push_back(EntryByRank(rank).Symbol);
    result.Reading.Starts.push_back(start);
    result.Reading.End = end;
  }
  return result;
}

BlockReading ReadBlock(std::string_view bits, const CodeReader& reader) {
  BlockReading result;
  const std::size_t n = bits.size();
  std::size_t longest = 1;
  for (unsigned rank = 1; rank <= kSymbolCount; ++rank) {
    longest = std::max(longest, reader.CodeOf(rank).size());
  }
  // The readings of the block's rest from each position, from the end
  // backwards; only the next `longest` positions' counts are needed.
  const std::size_t window = longest + 1;
  // A ring of counts: position i reads only i + 1 to i + longest, which never share its slot. With
  // longest 3, position 5 writes slot 1 and reads slots 2, 3 and 0.
  std::vector<Count> counts(window);
  std::vector<char> reaches_end(n + 1, 0);
  // The empty rest has one reading, that of no symbols. Every other count is built from this one.
  counts[n % window] = Count::One();
  reaches_end[n] = 1;
  for (std::size_t i = n; i-- > 0;) {
    Count count;
    std::size_t node = CodeReader::kRoot;
    for (std::size_t j = i; j < n; ++j) {
      node = reader.Next(node, bits[j]);
      if (node == CodeReader::kNone) break;
      if (reader.RankAt(node) != 0) count.Add(counts[(j + 1) % window]);
    }
    // Kept for all positions, since the ring overwrites its counts and the choice of symbols below
    // needs to know which rests can be read.
    reaches_end[i] = count.Positive() ? 1 : 0;
    counts[i % window] = count;
  }
  result.Count = ToReadingCount(counts[0]);

  if (reaches_end[0] == 0) {
    // How far the readings of the beginning get.
    std::vector<char> reached(n + 1, 0);
    reached[0] = 1;
    std::size_t furthest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (reached[i] == 0) continue;
      furthest = i;
      std::size_t node = CodeReader::kRoot;
      for (std::size_t j = i; j < n; ++j) {
        node = reader.Next(node, bits[j]);
        if (node == CodeReader::kNone) break;
        if (reader.RankAt(node) != 0) reached[j + 1] = 1;
      }
    }
    if (reached[n] != 0) furthest = n;
    // The first bit, counted from 1, after the longest beginning that splits into whole codes.
    // With the codes 0 and 11, the block 010 gets as far as position 1, so this is 2.
    result.StuckBit = furthest + 1;
    return result;
  }

  BitReading& reading = result.Shortest;
  reading.Symbols.reserve(n / 3);
  reading.Starts.reserve(n / 3);
  std::size_t i = 0;
  while (i < n) {
    std::size_t node = CodeReader::kRoot;
    for (std::size_t j = i; j < n; ++j) {
      node = reader.Next(node, bits[j]);  // a full reading goes on from i, so no dead end
      const unsigned rank = reader.RankAt(node);
      // Takes the shortest code that leaves a readable rest. With only the codes 0 and 01, the
      // block 01 passes over 0, because the rest 1 has no reading, and takes 01.
      if (rank != 0 && reaches_end[j + 1] != 0) {
        reading.Symbols.push_back(EntryByRank(rank).Symbol);
        reading.Starts.push_back(i);
        i = j + 1;
        break;
      }
    }
  }
  reading.End = n;
  return result;
}

// Describes the reading after bit `number`, which runs from 1 to reading.End. The reading must
// belong to these bits and start at position 0.
BitStep StepOfReading(std::string_view bits, const BitReading& reading, const CodeReader& reader,
                      std::size_t number) {
  BitStep step;
  step.Number = number;
  step.Bit = bits[number - 1];
  // Finds the last symbol that starts at or before this bit. With starts 0, 2 and 5, bit 3 is
  // position 2, the search stops at index 2, and one less gives symbol 1.
  const auto it = std::upper_bound(reading.Starts.begin(), reading.Starts.end(), number - 1);
  const std::size_t index = static_cast<std::size_t>(it - reading.Starts.begin()) - 1;
  const std::size_t start = reading.Starts[index];
  const std::size_t end =
      index + 1 < reading.Starts.size() ? reading.Starts[index + 1] : reading.End;
  step.SymbolIndex = index;
  step.Path = std::string(bits.substr(start, number - start));
  const std::size_t node = reader.Find(step.Path);
  // The path so far may already be a code before the symbol is complete, if codes begin with other
  // codes; so PathRank can differ from SymbolRank, which names the symbol finally read.
  step.PathRank = node == CodeReader::kNone ? 0 : reader.RankAt(node);
  step.SymbolRank = EntryBySymbol(reading.Symbols[index])->Rank;
  step.Completes = number == end;
  step.SymbolsRead = index + (step.Completes ? 1 : 0);
  return step;
}

}  // namespace coding
