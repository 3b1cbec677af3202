// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a bit string back into symbols, with the table's code or with any
// other code given per symbol (the optimal code of a text). The bits come
// as a user types or pastes them: spaces, tabs and line breaks separate
// groups, and each group is one code. Without separators the bits are one
// block, which the table's code can split in many ways, since its codes are
// not prefix-free: this file counts the ways exactly, and picks the reading
// a reader gets who always takes the shortest code that still leads to a
// full reading. It also replays a reading bit by bit, as the path through
// the code's tree grows from symbol to symbol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/code_table.h"

namespace coding {

// A code per symbol, entry r-1 for the symbol of rank r ('0'/'1', most
// significant bit first); an empty entry: that symbol has no code.
using SymbolCodes = std::array<std::string, kSymbolCount>;

// The codes of the fixed table.
SymbolCodes TableCodes();

// The codes as a tree to walk bit by bit.
class CodeReader {
 public:
  // The codes must be distinct and made of '0' and '1' only.
  explicit CodeReader(const SymbolCodes& codes);

  static constexpr std::size_t kRoot = 0;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The node after `bit` from `node`, or kNone where no code goes on.
  std::size_t Next(std::size_t node, char bit) const {
    return nodes_[node].child[bit == '1' ? 1 : 0];
  }
  // The rank of the symbol whose code ends at `node`, 0 for none.
  unsigned RankAt(std::size_t node) const { return nodes_[node].rank; }
  // Whether some code goes on beyond `node`.
  bool HasChildren(std::size_t node) const {
    return nodes_[node].child[0] != kNone || nodes_[node].child[1] != kNone;
  }
  // The node whose path is `bits`, or kNone.
  std::size_t Find(std::string_view bits) const;
  const std::string& CodeOf(unsigned rank) const { return codes_[rank - 1]; }
  // Whether no code begins another, so that a block reads one way only.
  bool PrefixFree() const { return prefix_free_; }

 private:
  struct Node {
    std::array<std::size_t, 2> child{kNone, kNone};
    unsigned rank = 0;
  };
  std::vector<Node> nodes_;
  SymbolCodes codes_;
  bool prefix_free_ = true;
};

// What a text of bits holds, read character by character.
struct BitInput {
  std::string Bits;  // the bits alone, without the separators
  // Per group, in order: where its bits start in Bits and where its first
  // character stands in the text (0-based).
  std::vector<std::size_t> GroupStarts;
  std::vector<std::size_t> GroupOffsets;
  // The first character that is neither a bit nor a separator, and its
  // 1-based position in the text; none when every character is one.
  std::optional<char> Refused;
  std::size_t RefusedPosition = 0;

  // Two or more groups: each group is one code. One group alone is read as
  // a block (it reads the same when it is one code).
  bool Grouped() const { return GroupStarts.size() > 1; }
};

// True for the characters that separate groups: space, tab, CR and LF.
constexpr bool IsBitSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads `text` into bits and groups; runs of separators count as one, and
// separators before the first and after the last group as none. Reading
// stops at a refused character.
BitInput ReadBitInput(std::string_view text);

// One reading of bits: its symbols and where each one's code starts in the
// bits. A symbol's code ends where the next one's starts, the last one's at
// End.
struct BitReading {
  std::string Symbols;
  std::vector<std::size_t> Starts;
  std::size_t End = 0;
};

// The groups read back, each as one code.
struct GroupReading {
  BitReading Reading;  // the groups before a failing one
  // The first group that is no code: its number (1-based), its bits'
  // positions in the bits (1-based, first and last), its bits and where it
  // stands in the text (0-based offset and length); Group 0 when every
  // group is a code.
  std::size_t Group = 0;
  std::size_t FirstBit = 0;
  std::size_t LastBit = 0;
  std::string GroupBits;
  std::size_t Offset = 0;
  std::size_t Length = 0;
};

GroupReading ReadGroups(const BitInput& input, const CodeReader& reader);

// The number of ways a block splits into codes. It is kept exactly while
// it has at most kExactDigits digits, and beyond that as its leading
// digits and its exact number of digits.
struct ReadingCount {
  static constexpr std::size_t kExactDigits = 30;

  bool Exact = true;
  std::string Decimal;  // with Exact: all its digits ("0" for none)
  // Without Exact: the count is about Leading / 1000 × 10^Exponent, with
  // Leading its first four digits rounded (1000 to 9999), and it has
  // Digits digits, that is Exponent + 1.
  unsigned Leading = 0;
  std::uint64_t Exponent = 0;
  std::uint64_t Digits = 0;

  bool IsZero() const { return Exact && Decimal == "0"; }
};

struct BlockReading {
  ReadingCount Count;
  // With no full reading: the first bit (1-based) that no reading of the
  // block's beginning passes; 0 otherwise.
  std::size_t StuckBit = 0;
  // The reader who takes, symbol by symbol, the shortest code that still
  // leads to a full reading; empty with no full reading.
  BitReading Shortest;
};

// Counts the readings of `bits` (only '0' and '1') and finds the shortest-code
// reading, in time linear in the length of the bits.
BlockReading ReadBlock(std::string_view bits, const CodeReader& reader);

// One step of a reading replayed bit by bit: after bit Number.
struct BitStep {
  std::size_t Number = 0;  // 1-based
  char Bit = '0';
  std::string Path;             // the current symbol's bits so far
  unsigned PathRank = 0;        // the symbol whose code is Path, 0 for none
  unsigned SymbolRank = 0;      // the symbol the reading reads here
  bool Completes = false;       // the symbol's code ends with this bit
  std::size_t SymbolIndex = 0;  // 0-based, of the symbol in the reading
  // Symbols read once this step is done.
  std::size_t SymbolsRead = 0;
};

// Step `number` (1 to reading.End) of `reading`, read from `bits`.
BitStep StepOfReading(std::string_view bits, const BitReading& reading, const CodeReader& reader,
                      std::size_t number);

}  // namespace coding
