// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/block_ambiguity.h"

#include <algorithm>
#include <vector>

namespace coding {
namespace {

// The block of a text, one byte per bit offset: the six bits from there on
// (padded with zeros past the end), whether a symbol of the text starts
// there, and whether the bits from there on can be read to the end. One
// array keeps the memory touched small; the block can have 393,204 bits.
class Block {
 public:
  explicit Block(std::string_view text) {
    ranks_.reserve(text.size());
    std::size_t size = 0;
    for (const char c : text) {
      const CodeEntry* entry = EntryBySymbol(c);
      if (entry == nullptr) continue;
      ranks_.push_back(static_cast<unsigned char>(entry->Rank));
      size += entry->Code.size();
    }

    // From the end backwards: the window at p is p's bit followed by the
    // first five bits of the window at p + 1.
    cells_.assign(size + 1, 0);
    cells_[size] = kBoundary | kReadsToEnd;
    std::size_t p = size;
    for (std::size_t k = ranks_.size(); k-- > 0;) {
      const std::string_view code = EntryOf(k).Code;
      for (std::size_t i = code.size(); i-- > 0;) {
        --p;
        const unsigned bit = code[i] == '1' ? 1U : 0U;
        cells_[p] = static_cast<unsigned char>((bit << (kLongestCode - 1)) |
                                               ((cells_[p + 1] & kWindow) >> 1));
      }
      cells_[p] |= kBoundary;
    }
    for (p = size; p-- > 0;) {
      for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
        if (CodeAt(p, length) != 0 && ReadsToEnd(p + length)) {
          cells_[p] |= kReadsToEnd;
          break;
        }
      }
    }
  }

  std::size_t Size() const { return cells_.size() - 1; }
  std::size_t Symbols() const { return ranks_.size(); }
  const CodeEntry& EntryOf(std::size_t symbol) const { return EntryByRank(ranks_[symbol]); }
  bool IsBoundary(std::size_t offset) const { return (cells_[offset] & kBoundary) != 0; }
  bool ReadsToEnd(std::size_t offset) const { return (cells_[offset] & kReadsToEnd) != 0; }
  char BitChar(std::size_t offset) const {
    return (cells_[offset] >> (kLongestCode - 1) & 1U) != 0 ? '1' : '0';
  }

  // The rank of the code of `length` bits at `offset`, 0 when those bits
  // are no code or run past the end.
  unsigned CodeAt(std::size_t offset, std::size_t length) const {
    if (offset + length > Size()) return 0;
    return RankOfCode(length, (cells_[offset] & kWindow) >> (kLongestCode - length));
  }

 private:
  static constexpr unsigned char kWindow = 0x3F;
  static constexpr unsigned char kBoundary = 0x40;
  static constexpr unsigned char kReadsToEnd = 0x80;

  std::vector<unsigned char> ranks_;  // the true reading
  std::vector<unsigned char> cells_;
};

struct Parting {
  std::size_t symbol;  // 0-based
  std::size_t start;   // its first bit, 0-based
};

// The first symbol at whose start another code leads on to a complete reading.
std::optional<Parting> FirstParting(const Block& block) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < block.Symbols(); ++k) {
    const std::size_t own = block.EntryOf(k).Code.size();
    for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
      // Only a code of another length can differ from the symbol's own code
      // at the same bits.
      if (length != own && block.CodeAt(start, length) != 0 && block.ReadsToEnd(start + length)) {
        return Parting{k, start};
      }
    }
    start += own;
  }
  return std::nullopt;
}

// The other reading from `parting`: the offset where it joins the true
// reading soonest, then the smallest ranks that still get there.
BlockAmbiguity DescribeParting(const Block& block, Parting parting) {
  const std::size_t start = parting.start;
  const std::size_t own = block.EntryOf(parting.symbol).Code.size();
  auto other_first = [&](std::size_t length) {
    return length != own && block.CodeAt(start, length) != 0;
  };

  // Offsets that another reading from `start` reaches, in increasing order,
  // until the first that is a boundary of the true reading. Index q - start;
  // it grows with the stretch, which is mostly a few codes long.
  std::vector<unsigned char> reached(kLongestCode + 1, 0);
  for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
    if (other_first(length)) reached[length] = 1;
  }
  std::size_t join = start;
  for (std::size_t q = start + kShortestCode; q - start < reached.size(); ++q) {
    if (reached[q - start] == 0) continue;
    if (block.IsBoundary(q)) {
      join = q;
      break;
    }
    reached.resize(std::max(reached.size(), q - start + kLongestCode + 1), 0);
    for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
      if (block.CodeAt(q, length) != 0) reached[q + length - start] = 1;
    }
  }

  // to_join[q - start] is 1 when the bits from q can be read up to `join`.
  std::vector<unsigned char> to_join(join - start + 1, 0);
  to_join[join - start] = 1;
  for (std::size_t q = join; q-- > start;) {
    for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
      if (q + length <= join && to_join[q + length - start] != 0 && block.CodeAt(q, length) != 0) {
        to_join[q - start] = 1;
        break;
      }
    }
  }

  BlockAmbiguity result{parting.symbol + 1, start + 1, {}, {}, {}};
  for (std::size_t q = start; q < join; ++q) result.Bits.push_back(block.BitChar(q));
  for (std::size_t k = parting.symbol, q = start; q < join; q += block.EntryOf(k++).Code.size()) {
    result.TrueReading.push_back(block.EntryOf(k).Symbol);
  }
  for (std::size_t q = start; q < join;) {
    unsigned best_rank = 0;
    std::size_t best_length = 0;
    for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
      if (q == start && !other_first(length)) continue;
      const unsigned rank = block.CodeAt(q, length);
      if (rank != 0 && q + length <= join && to_join[q + length - start] != 0 &&
          (best_rank == 0 || rank < best_rank)) {
        best_rank = rank;
        best_length = length;
      }
    }
    result.OtherReading.push_back(EntryByRank(best_rank).Symbol);
    q += best_length;
  }
  return result;
}

}  // namespace

std::optional<BlockAmbiguity> FindFirstAmbiguity(std::string_view symbols) {
  const Block block(symbols);
  const std::optional<Parting> parting = FirstParting(block);
  if (!parting) return std::nullopt;
  return DescribeParting(block, *parting);
}

}  // namespace coding
