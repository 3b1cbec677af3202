#include "engine/block_ambiguity.h"

#include <array>
#include <cstdint>
#include <vector>

namespace coding {
namespace {

constexpr std::size_t kShortestCode = 3;
constexpr std::size_t kLongestCode = 6;

// The rank of every code, found by its length and value; 0 for none.
constexpr auto kRankByCode = [] {
  std::array<std::array<unsigned char, 1U << kLongestCode>, kLongestCode + 1> ranks{};
  for (const CodeEntry& entry : CodeTable) {
    std::size_t value = 0;
    for (const char bit : entry.Code) value = value * 2 + (bit == '1' ? 1U : 0U);
    ranks[entry.Code.size()][value] = static_cast<unsigned char>(entry.Rank);
  }
  return ranks;
}();

constexpr bool AllCodesAreThreeToSixBits() {
  for (const CodeEntry& entry : CodeTable) {
    if (entry.Code.size() < kShortestCode || entry.Code.size() > kLongestCode) return false;
  }
  return true;
}
static_assert(AllCodesAreThreeToSixBits());

// The block of a text as bits, with the offset of every symbol's first bit.
class Block {
 public:
  explicit Block(std::string_view text) {
    ranks_.reserve(text.size());
    bits_.reserve(text.size() * kLongestCode);
    for (const char c : text) {
      const CodeEntry* entry = EntryBySymbol(c);
      if (entry == nullptr) continue;
      ranks_.push_back(static_cast<unsigned char>(entry->Rank));
      starts_.push_back(bits_.size());
      for (const char bit : entry->Code) bits_.push_back(bit == '1' ? 1 : 0);
    }
    starts_.push_back(bits_.size());
    boundary_.assign(bits_.size() + 1, 0);
    for (const std::size_t start : starts_) boundary_[start] = 1;
  }

  std::size_t Size() const { return bits_.size(); }
  std::size_t Symbols() const { return ranks_.size(); }
  unsigned RankOf(std::size_t symbol) const { return ranks_[symbol]; }
  std::size_t StartOf(std::size_t symbol) const { return starts_[symbol]; }
  bool IsBoundary(std::size_t offset) const { return boundary_[offset] != 0; }
  char BitChar(std::size_t offset) const { return bits_[offset] != 0 ? '1' : '0'; }

  // The rank of the code of `length` bits at `offset`, 0 when those bits
  // are no code or run past the end.
  unsigned CodeAt(std::size_t offset, std::size_t length) const {
    if (offset + length > bits_.size()) return 0;
    std::size_t value = 0;
    for (std::size_t i = 0; i < length; ++i) value = value * 2 + bits_[offset + i];
    return kRankByCode[length][value];
  }

 private:
  std::vector<unsigned char> ranks_;     // the true reading
  std::vector<std::size_t> starts_;      // its symbols' offsets, and the block's size
  std::vector<unsigned char> bits_;      // 0 or 1
  std::vector<unsigned char> boundary_;  // 1 at the offsets in starts_
};

// reach[p] is 1 when the bits from p on can be read to the end of the block.
std::vector<unsigned char> ReachTable(const Block& block) {
  std::vector<unsigned char> reach(block.Size() + 1, 0);
  reach[block.Size()] = 1;
  for (std::size_t p = block.Size(); p-- > 0;) {
    for (std::size_t length = kShortestCode; length <= kLongestCode && reach[p] == 0; ++length) {
      reach[p] = block.CodeAt(p, length) != 0 && reach[p + length] != 0 ? 1 : 0;
    }
  }
  return reach;
}

// The first symbol at whose start another code leads on to a complete reading.
std::optional<std::size_t> FirstPartingSymbol(const Block& block,
                                              const std::vector<unsigned char>& reach) {
  for (std::size_t k = 0; k < block.Symbols(); ++k) {
    const std::size_t start = block.StartOf(k);
    const std::size_t own = EntryByRank(block.RankOf(k)).Code.size();
    for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
      // Only a code of another length can differ from the symbol's own code
      // at the same bits.
      if (length != own && block.CodeAt(start, length) != 0 && reach[start + length] != 0) return k;
    }
  }
  return std::nullopt;
}

// The other reading from the start of symbol `k`: the offset where it joins
// the true reading soonest, then the smallest ranks that still get there.
BlockAmbiguity DescribeParting(const Block& block, std::size_t k) {
  const std::size_t start = block.StartOf(k);
  const std::size_t own = EntryByRank(block.RankOf(k)).Code.size();
  auto other_first = [&](std::size_t length) {
    return length != own && block.CodeAt(start, length) != 0;
  };

  // Offsets that another reading from `start` reaches, in increasing order,
  // until the first that is a boundary of the true reading.
  std::vector<unsigned char> reached(block.Size() - start + 1, 0);
  for (std::size_t length = kShortestCode; length <= kLongestCode; ++length) {
    if (other_first(length)) reached[length] = 1;
  }
  std::size_t join = start;
  for (std::size_t q = start + kShortestCode; q <= block.Size(); ++q) {
    if (reached[q - start] == 0) continue;
    if (block.IsBoundary(q)) {
      join = q;
      break;
    }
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

  BlockAmbiguity result{k + 1, start + 1, {}, {}, {}};
  for (std::size_t q = start; q < join; ++q) result.Bits.push_back(block.BitChar(q));
  for (std::size_t s = k; block.StartOf(s) < join; ++s) {
    result.TrueReading.push_back(EntryByRank(block.RankOf(s)).Symbol);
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
  const std::vector<unsigned char> reach = ReachTable(block);
  const std::optional<std::size_t> k = FirstPartingSymbol(block, reach);
  if (!k) return std::nullopt;
  return DescribeParting(block, *k);
}

}  // namespace coding
