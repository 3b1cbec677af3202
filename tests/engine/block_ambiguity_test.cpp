// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/block_ambiguity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coding.h"
#include "engine_test_support.h"
#include "evaluation_test_support.h"
#include "platform/text/win1252_literal.h"

namespace coding {
namespace {

using platform::operator""_win1252;
using testing::Cycled;

// By hand, for each code b the shorter codes that begin it: the four codes
// of 4 bits begin with one code of 3 bits ("000" or "001"): 4 pairs. Each of
// the eight codes of 5 bits begins with one of 3 and one of 4 bits: 16
// pairs. Each of the 16 codes of 6 bits that begin with "00" begins with one
// code each of 3, 4 and 5 bits: 48 pairs. "010000" and "010001" begin with
// no code ("010", "0100", "01000" are none). 4 + 16 + 48 = 68.
TEST(BlockAmbiguityTest, SixtyEightOrderedPairsOfCodesWhereOneBeginsTheOther) {
  static_assert(PrefixPairCount() == 68);
  EXPECT_EQ(PrefixPairCount(), 68U);
}

struct AmbiguityCase {
  const char* name;
  friend void PrintTo(const AmbiguityCase& row, std::ostream* os) { *os << row.name; }
  std::string_view text;
  std::optional<BlockAmbiguity> expected;
};

BlockAmbiguity At(std::size_t symbol, std::size_t bit, std::string bits, std::string true_reading,
                  std::string other_reading) {
  return {symbol, bit, std::move(bits), std::move(true_reading), std::move(other_reading)};
}

// Worked out by hand. Every code begins with "00" (then every 3 to 6 bits
// from there are a code) except "010000" and "010001".
const AmbiguityCase kAmbiguityCases[] = {
    {"Empty", "", std::nullopt},
    {"OneSpace", " ", std::nullopt},
    {"OneE", "E", std::nullopt},
    // Only '-' and '#' begin with "01", and they differ in the last bit.
    {"DashesAndHashes", "-#-#--##", std::nullopt},
    // "0011 0011": E leaves "1...", C leaves "011..." and '.' leaves "11":
    // every other first code runs into bits that no code begins with.
    {"OtherCodesRunIntoDeadEnds", "RR", std::nullopt},
    // The four pairs that give another symbol's code.
    {"SpaceSpaceIsM", "  ", At(1, 1, "000000", "  ", "M")},
    {"SpaceEIsO", " E", At(1, 1, "000001", " E", "O")},
    {"ESpaceIsV", "E ", At(1, 1, "001000", "E ", "V")},
    {"EEIsJ", "EE", At(1, 1, "001001", "EE", "J")},
    {"MIsSpaceSpace", "M", At(1, 1, "000000", "M", "  ")},
    // "0010 010000 ...": '-' after S holds the bits of E's second half.
    // S,- and J,N both join at bit 10; S has the smaller rank.
    {"EsIst", "ES IST", At(1, 1, "0010010000", "ES ", "S-")},
    // N,A and A,N join only after 9 bits, M already after 6.
    {"ThreeSpacesJoinSoonestAsM", "   ", At(1, 1, "000000", "  ", "M")},
    // '-' reads one way only; the parting is at the second symbol, bit 7.
    {"PartingAfterAnUnambiguousSymbol", "-E ", At(2, 7, "001000", "E ", "V")},
    // "0011 0011 000 000": the first R has only dead ends (as in "RR"); from
    // the second R, C = "00110" and A = "00000" join the spaces' end.
    {"FirstSymbolDeadEndsSecondParts", "RR  ", At(2, 5, "0011000000", "R  ", "CA")},
    // Characters without a code are left out, positions count symbols.
    {"CharactersOutsideTheAlphabetLeftOut", "-xe-Eä "_win1252, At(3, 13, "001000", "E ", "V")},
};

class FindFirstAmbiguityTest : public ::testing::TestWithParam<AmbiguityCase> {};

void ExpectSame(const std::optional<BlockAmbiguity>& actual,
                const std::optional<BlockAmbiguity>& expected) {
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_EQ(actual->SymbolPosition, expected->SymbolPosition);
  EXPECT_EQ(actual->BitPosition, expected->BitPosition);
  EXPECT_EQ(actual->Bits, expected->Bits);
  EXPECT_EQ(actual->TrueReading, expected->TrueReading);
  EXPECT_EQ(actual->OtherReading, expected->OtherReading);
}

TEST_P(FindFirstAmbiguityTest, FindsThePartingWorkedOutByHand) {
  ExpectSame(FindFirstAmbiguity(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, FindFirstAmbiguityTest, ::testing::ValuesIn(kAmbiguityCases),
                         testing::RowName());

// A slow reference over the bits of a block, by plain recursion over the
// table, to check the engine's answer on random short texts.
class Reference {
 public:
  explicit Reference(std::string bits) : bits_(std::move(bits)) {}

  // Table entries whose code stands in the block at `offset`.
  std::vector<const CodeEntry*> CodesAt(std::size_t offset) const {
    std::vector<const CodeEntry*> codes;
    for (const CodeEntry& entry : CodeTable) {
      if (bits_.compare(offset, entry.Code.size(), entry.Code) == 0 &&
          offset + entry.Code.size() <= bits_.size()) {
        codes.push_back(&entry);
      }
    }
    return codes;
  }

  // The number of ways to read the bits from `offset` up to `end`, capped at 1000.
  std::size_t Readings(std::size_t offset, std::size_t end) {
    if (offset == end) return 1;
    const auto key = std::make_pair(offset, end);
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    std::size_t n = 0;
    for (const CodeEntry* entry : CodesAt(offset)) {
      if (offset + entry->Code.size() <= end) n += Readings(offset + entry->Code.size(), end);
    }
    return memo_[key] = std::min<std::size_t>(n, 1000);
  }

  // Every reading of [offset, end) as rank sequences, `first` excluded as the first code.
  void AllReadings(std::size_t offset, std::size_t end, unsigned excluded_first,
                   std::vector<unsigned>& so_far, std::vector<std::vector<unsigned>>& out) const {
    if (offset == end) {
      out.push_back(so_far);
      return;
    }
    for (const CodeEntry* entry : CodesAt(offset)) {
      if (entry->Rank == excluded_first || offset + entry->Code.size() > end) continue;
      so_far.push_back(entry->Rank);
      AllReadings(offset + entry->Code.size(), end, 0, so_far, out);
      so_far.pop_back();
    }
  }

  std::size_t Size() const { return bits_.size(); }

 private:
  std::string bits_;
  std::map<std::pair<std::size_t, std::size_t>, std::size_t> memo_;
};

TEST(FindFirstAmbiguityTest, AgreesWithAnExhaustiveReadingOfShortRandomTexts) {
  std::mt19937 rng(2024);
  // Mostly the short codes, which make the most readings.
  constexpr std::string_view kPool = "  EENISRATDHULCGMOBWFKZPVJYX.,Q:-#--##";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 7)(rng);
    for (std::size_t i = 0; i < length; ++i) {
      text += kPool[std::uniform_int_distribution<std::size_t>(0, kPool.size() - 1)(rng)];
    }
    SCOPED_TRACE("\"" + text + "\"");
    std::vector<std::size_t> starts;  // of every symbol, and the block's end
    std::string bits;
    for (const char c : text) {
      starts.push_back(bits.size());
      bits += EntryBySymbol(c)->Code;
    }
    starts.push_back(bits.size());
    Reference reference(bits);

    const std::optional<BlockAmbiguity> found = FindFirstAmbiguity(text);
    if (!found) {
      EXPECT_EQ(reference.Readings(0, bits.size()), 1U);
      continue;
    }
    ASSERT_GE(found->SymbolPosition, 1U);
    ASSERT_LE(found->SymbolPosition, text.size());
    const std::size_t k = found->SymbolPosition - 1;
    const std::size_t start = starts[k];
    EXPECT_EQ(found->BitPosition, start + 1);
    ASSERT_FALSE(found->Bits.empty());
    EXPECT_EQ(found->Bits, bits.substr(start, found->Bits.size()));
    const std::size_t join = start + found->Bits.size();
    const auto join_symbol = std::find(starts.begin(), starts.end(), join);
    ASSERT_NE(join_symbol, starts.end()) << "the readings join at a boundary of the text";
    EXPECT_EQ(found->TrueReading,
              text.substr(k, static_cast<std::size_t>(join_symbol - starts.begin()) - k));

    // No symbol before k has another code that reads on to the end.
    for (std::size_t s = 0; s < k; ++s) {
      for (const CodeEntry* entry : reference.CodesAt(starts[s])) {
        if (entry->Symbol == text[s]) continue;
        EXPECT_EQ(reference.Readings(starts[s] + entry->Code.size(), bits.size()), 0U)
            << "symbol " << s + 1 << " could be read as " << entry->Label;
      }
    }
    // The other readings from k that join at a boundary: none joins sooner,
    // and the one shown has the smallest ranks from the left.
    const unsigned own = EntryBySymbol(text[k])->Rank;
    for (std::size_t b = k + 1; starts[b] < join; ++b) {
      std::vector<unsigned> so_far;
      std::vector<std::vector<unsigned>> sooner;
      reference.AllReadings(start, starts[b], own, so_far, sooner);
      EXPECT_TRUE(sooner.empty()) << "another reading joins at bit " << starts[b] + 1;
    }
    std::vector<unsigned> so_far;
    std::vector<std::vector<unsigned>> readings;
    reference.AllReadings(start, join, own, so_far, readings);
    ASSERT_FALSE(readings.empty());
    std::string smallest;
    for (const unsigned r : *std::min_element(readings.begin(), readings.end())) {
      smallest += EntryByRank(r).Symbol;
    }
    EXPECT_EQ(found->OtherReading, smallest);
  }
}

TEST(FindFirstAmbiguityTest, LongestTextsAreAnsweredToo) {
  ExpectSame(FindFirstAmbiguity(Cycled("-#", 65534)), std::nullopt);
  ExpectSame(FindFirstAmbiguity(std::string(65534, 'E')), At(1, 1, "001001", "EE", "J"));
  // Only the last two symbols can be read otherwise.
  ExpectSame(FindFirstAmbiguity(Cycled("-#", 65532) + "EE"),
             At(65533, 65532 * 6 + 1, "001001", "EE", "J"));
}

}  // namespace
}  // namespace coding
