// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/bit_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "engine_test_support.h"
#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace coding {
namespace {

// Checks the reading of bit strings back into symbols, as one unbroken block, as separated groups
// and bit by bit, against three kinds of expectation: rows worked out by hand, a slow recursive
// count and a recurrence in decimal strings. The reader for the table's codes is built on first
// use and then shared by reference; it is const, so no test can change it for another. Random
// inputs come from generators with fixed seeds, so a failing round comes up again on the next run
// with the same library.
const CodeReader& TableReader() {
  static const CodeReader reader(TableCodes());
  return reader;
}

// The readings of `bits` counted by trying every split, with the codes of
// the reference model.
std::uint64_t BruteForceCount(std::string_view bits) {
  // Nothing left over means the splits so far form one whole reading, so it counts 1. A dead end
  // adds 0 because no length matches in the loop below.
  if (bits.empty()) return 1;
  std::uint64_t count = 0;
  // Tries lengths up to 6, or fewer near the end. "0000000" gives 2: 000 then 0000, and 0000 then
  // 000; the codes 00000 and 000000 leave "00" and "0", which are no codes. The work can grow
  // exponentially with the length, so callers keep blocks short.
  for (std::size_t length = 1; length <= std::min<std::size_t>(6, bits.size()); ++length) {
    if (reference::IsCode(bits.substr(0, length))) count += BruteForceCount(bits.substr(length));
  }
  return count;
}

// Decimal strings added, for counts far beyond 64 bits.
std::string AddDecimal(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  // Digits are produced from the lowest up and reversed at the end. The carry test allows one more
  // round after both numbers run out: "7" + "5" pushes '2', then '1', and reverses to "12".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    const int d = da + db + carry;
    sum.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return sum;
}

std::string Bits(std::uint64_t value, std::size_t length) {
  std::string bits;
  // Writes the highest bit first and keeps leading zeros, so Bits(5, 4) is "0101". Testing before
  // the decrement lets the unsigned counter stop at zero. The length must not exceed 64, or the
  // shift is undefined.
  for (std::size_t bit = length; bit-- > 0;) bits += ((value >> bit) & 1U) != 0 ? '1' : '0';
  return bits;
}

// The bits of `symbols` in `codes`, run together.
std::string BlockOf(std::string_view symbols, const SymbolCodes& codes) {
  std::string bits;
  // Ranks count from 1 and the codes are indexed from 0. The entry is dereferenced unchecked, so
  // the text may hold only symbols of the alphabet.
  for (const char c : symbols) bits += codes[EntryBySymbol(c)->Rank - 1];
  return bits;
}

std::string RandomSymbols(std::mt19937& rng, std::size_t max_length) {
  // Skewed towards the frequent symbols, as German text is.
  std::geometric_distribution<std::size_t> rank(0.15);
  std::uniform_int_distribution<std::size_t> length(1, max_length);
  std::string text(length(rng), ' ');
  // The geometric draw has no upper bound; everything beyond 31 is clipped to that last index. The
  // length is at least 1, so the text is never empty.
  for (char& c : text) c = reference::kSymbolsByRank[std::min<std::size_t>(rank(rng), 31)];
  return text;
}

struct BlockCase {
  const char* name;
  // GoogleTest finds this friend by argument-dependent lookup and prints a failing row by its
  // name.
  friend void PrintTo(const BlockCase& row, std::ostream* os) { *os << row.name; }
  std::string_view bits;
  std::string_view count;
  std::string_view shortest;
  // Counted from 1, with 0 for a block that can be read to its end. This tells the empty block
  // (count 1, stuck bit 0) from an unreadable one, as both have an empty shortest reading.
  std::size_t stuck_bit;
};

// Worked out by hand, split by split.
const BlockCase kBlockCases[] = {
    // B E, SPACE #, T I.
    {"BeSpaceHashTi", "000010001", "3", " #", 0},
    {"Empty", "", "1", "", 0},
    {"SpaceOrM", "000000", "2", "  ", 0},
    {"SpaceNOrNSpace", "0000000", "2", " N", 0},
    {"OnlyN", "0000", "1", "N", 0},
    {"OnlyR", "0011", "1", "R", 0},
    {"OnlyColon", "001111", "1", ":", 0},
    // 00 and 001 begin codes, but nothing reads on after "001" + "1".
    {"NoCodeBeginsWithOne", "1", "0", "", 1},
    {"StuckAfterSixBits", "0001111", "0", "", 7},
};

class ReadBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ReadBlockTest, CountsReadingsAndTakesTheShortestCodes) {
  const BlockCase& c = GetParam();
  const BlockReading reading = ReadBlock(c.bits, TableReader());
  EXPECT_TRUE(reading.Count.Exact);
  EXPECT_EQ(reading.Count.Decimal, c.count);
  EXPECT_EQ(reading.Shortest.Symbols, c.shortest);
  EXPECT_EQ(reading.StuckBit, c.stuck_bit);
}

// The prefix makes the suite "ByHand/ReadBlockTest", which keeps these rows apart from the plain
// TESTs named ReadBlockTest below.
INSTANTIATE_TEST_SUITE_P(ByHand, ReadBlockTest, ::testing::ValuesIn(kBlockCases),
                         testing::RowName());

TEST(ReadBlockTest, CountEqualsBruteForceOnEveryBlockUpToTwelveBitsAndRandomOnesToTwentyFour) {
  // A failed ASSERT returns from this lambda only, so the loops below carry on with the next
  // block.
  auto check = [](const std::string& bits) {
    const BlockReading reading = ReadBlock(bits, TableReader());
    const std::uint64_t expected = BruteForceCount(bits);
    ASSERT_EQ(reading.Count.Decimal, std::to_string(expected)) << bits;
    if (expected == 0) {
      ASSERT_TRUE(reading.Shortest.Symbols.empty()) << bits;
      ASSERT_GT(reading.StuckBit, 0U) << bits;
      ASSERT_LE(reading.StuckBit, bits.size()) << bits;
    } else {
      // The shortest-code reading is a reading: it gives the block back.
      ASSERT_EQ(BlockOf(reading.Shortest.Symbols, TableCodes()), bits);
      ASSERT_EQ(reading.StuckBit, 0U);
    }
  };
  for (std::size_t length = 1; length <= 12; ++length) {
    // Takes all 2^length values, 8190 blocks over the lengths 1 to 12; from 13 bits on, random
    // samples take over.
    for (std::uint64_t value = 0; value < (std::uint64_t{1} << length); ++value) {
      check(Bits(value, length));
    }
  }
  std::mt19937 rng(2718);
  std::bernoulli_distribution one(0.2);  // mostly zeros: many readings
  for (std::size_t length = 13; length <= 24; ++length) {
    for (int round = 0; round < 400; ++round) {
      std::string bits(length, '0');
      for (char& bit : bits) bit = one(rng) ? '1' : '0';
      check(bits);
    }
  }
}

TEST(ReadBlockTest, StuckBitIsTheFirstBitThatNoReadingOfABeginningCovers) {
  std::mt19937 rng(99);
  std::bernoulli_distribution one(0.35);
  for (int round = 0; round < 3000; ++round) {
    std::string bits(std::uniform_int_distribution<std::size_t>(1, 18)(rng), '0');
    for (char& bit : bits) bit = one(rng) ? '1' : '0';
    const BlockReading reading = ReadBlock(bits, TableReader());
    // A block with a full reading has no stuck bit to compare.
    if (reading.StuckBit == 0) continue;
    // The longest beginning that splits into codes ends just before it.
    std::size_t longest = 0;
    // The empty beginning counts as one reading, so `longest` is valid even when nothing can be
    // read: "1" gives 0 and stuck bit 1. Every end is tried, since a readable beginning may follow
    // unreadable ones.
    for (std::size_t end = 0; end <= bits.size(); ++end) {
      if (BruteForceCount(std::string_view(bits).substr(0, end)) > 0) longest = end;
    }
    ASSERT_EQ(reading.StuckBit, longest + 1) << bits;
  }
}

// Runs of zeros have the most readings; their counts follow
// f(n) = f(n-3) + f(n-4) + f(n-5) + f(n-6), worked out here in decimal.
TEST(ReadBlockTest, LongCountsGiveTheirLeadingDigitsAndTheirExactNumberOfDigits) {
  // The recurrence reaches back six places, so it needs six seeds: the empty run reads one way,
  // runs of 1 and 2 zeros not at all, runs of 3, 4 and 5 one way each. The first derived value is
  // f(6) = 1 + 0 + 0 + 1 = 2, as in the row "SpaceOrM".
  std::vector<std::string> f = {"1", "0", "0", "1", "1", "1"};
  while (f.size() <= 2000) {
    const std::size_t n = f.size();
    f.push_back(AddDecimal(AddDecimal(f[n - 3], f[n - 4]), AddDecimal(f[n - 5], f[n - 6])));
  }
  for (const std::size_t n :
       {30u, 250u, 299u, 300u, 301u, 350u, 351u, 400u, 450u, 600u, 1000u, 2000u}) {
    const std::string& expected = f[n];
    SCOPED_TRACE(n);
    const ReadingCount count = ReadBlock(std::string(n, '0'), TableReader()).Count;
    if (expected.size() <= ReadingCount::kExactDigits) {
      EXPECT_TRUE(count.Exact);
      EXPECT_EQ(count.Decimal, expected);
      continue;
    }
    EXPECT_FALSE(count.Exact);
    EXPECT_EQ(count.Digits, expected.size());
    unsigned leading = static_cast<unsigned>(std::stoul(expected.substr(0, 4)));
    // Rounds half up on the fifth digit, so a count starting 12345 has the leading digits 1235.
    // Rounding 99995 gives 10000, which is expected as 1000 with the exponent one higher, while
    // Digits stays the length of the unrounded count.
    if (expected[4] >= '5') ++leading;
    EXPECT_EQ(count.Leading, leading == 10000 ? 1000 : leading);
    EXPECT_EQ(count.Exponent, expected.size() - (leading == 10000 ? 0 : 1));
  }
}

TEST(ReadBitInputTest, SeparatesGroupsAndRefusesOtherCharacters) {
  const BitInput input = ReadBitInput("  001\t0001\r\n\r\n000 ");
  EXPECT_EQ(input.Bits, "0010001000");
  // Starts index the joined bits, offsets index the original text, both from 0. A run of
  // separators opens no empty group: the last group starts at bit 7 but at character 14.
  EXPECT_EQ(input.GroupStarts, (std::vector<std::size_t>{0, 3, 7}));
  EXPECT_EQ(input.GroupOffsets, (std::vector<std::size_t>{2, 6, 14}));
  EXPECT_TRUE(input.Grouped());
  EXPECT_FALSE(input.Refused);

  // A line break at the end does not turn a single block into groups.
  const BitInput block = ReadBitInput("000010001\r\n");
  EXPECT_FALSE(block.Grouped());
  EXPECT_EQ(block.Bits, "000010001");

  // Positions count characters from 1, separators included: the 'x' at index 5 is reported as 6.
  // The vertical tab is refused although it is white space.
  for (const auto& [text, refused, position] :
       {std::tuple{"001 0x1", 'x', 6}, std::tuple{"2", '2', 1}, std::tuple{"001 000,", ',', 8},
        std::tuple{"0\v1", '\v', 2}}) {
    const BitInput bad = ReadBitInput(text);
    EXPECT_EQ(bad.Refused, refused) << text;
    EXPECT_EQ(bad.RefusedPosition, static_cast<std::size_t>(position)) << text;
  }
}

TEST(ReadGroupsTest, NamesTheFirstGroupThatIsNoCode) {
  const BitInput input = ReadBitInput("0010 0011\n11111 000");
  const GroupReading reading = ReadGroups(input, TableReader());
  // Holds only the symbols before the bad group; the valid "000" after it is not read.
  EXPECT_EQ(reading.Reading.Symbols, "SR");
  EXPECT_EQ(reading.Group, 3U);
  // Bits count from 1 without separators, so after two groups of 4 bits the third covers 9 to 13.
  // Offset counts characters of the text from 0, separators included, hence 10.
  EXPECT_EQ(reading.FirstBit, 9U);
  EXPECT_EQ(reading.LastBit, 13U);
  EXPECT_EQ(reading.GroupBits, "11111");
  EXPECT_EQ(reading.Offset, 10U);
  EXPECT_EQ(reading.Length, 5U);

  // "01" begins longer codes but is none itself, so an incomplete group is refused too.
  const GroupReading first = ReadGroups(ReadBitInput("01 000"), TableReader());
  EXPECT_EQ(first.Group, 1U);
  EXPECT_EQ(first.FirstBit, 1U);
  EXPECT_EQ(first.LastBit, 2U);
}

// Random texts come back from their groups with the table's code, and from
// their block with the text's optimal code, which reads one way only.
TEST(ReadGroupsTest, RandomTextsReadBackFromGroupsAndFromTheOptimalBlock) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 500; ++round) {
    const std::string text = RandomSymbols(rng, 300);
    const GroupReading groups =
        ReadGroups(ReadBitInput(reference::Encode(text, text.size())), TableReader());
    // Group numbers start at 1; 0 means that every group was a code.
    ASSERT_EQ(groups.Group, 0U);
    ASSERT_EQ(groups.Reading.Symbols, text);

    SymbolCounts counts{};
    CountSymbols(text, static_cast<std::uint32_t>(text.size()), counts);
    const HuffmanCode optimal = BuildHuffmanCode(counts);
    SymbolCodes codes;
    std::copy(optimal.Codes.begin(), optimal.Codes.end(), codes.begin());
    const CodeReader reader(codes);
    // The count of exactly 1 below rests on this: if no code begins another, at most one code fits
    // at each place.
    ASSERT_TRUE(reader.PrefixFree());
    const BlockReading block = ReadBlock(BlockOf(text, codes), reader);
    ASSERT_EQ(block.Count.Decimal, "1");
    ASSERT_EQ(block.Shortest.Symbols, text);

    // The table's block has at least the meant reading.
    const BlockReading table = ReadBlock(BlockOf(text, TableCodes()), TableReader());
    // Only a nonzero count is certain here, because table codes can begin one another. The block
    // of "M", 000000, also reads as two spaces, so the shortest reading need not be the text.
    ASSERT_FALSE(table.Count.IsZero());
  }
}

TEST(StepOfReadingTest, WalksThePathOfEachSymbolAndNotesSymbolsOnTheWay) {
  // SPACE N: 000 then 0000; the shortest reading.
  const std::string bits = "0000000";
  const BlockReading block = ReadBlock(bits, TableReader());
  ASSERT_EQ(block.Shortest.Symbols, " N");
  // The last argument is a bit number counted from 1. The path holds the bits since the current
  // symbol began, so it starts afresh at bit 4.
  const BitStep third = StepOfReading(bits, block.Shortest, TableReader(), 3);
  EXPECT_EQ(third.Path, "000");
  EXPECT_TRUE(third.Completes);
  EXPECT_EQ(third.SymbolsRead, 1U);
  const BitStep sixth = StepOfReading(bits, block.Shortest, TableReader(), 6);
  EXPECT_EQ(sixth.Path, "000");  // the N's path passes SPACE
  EXPECT_EQ(sixth.PathRank, 1U);
  EXPECT_EQ(sixth.SymbolRank, 3U);
  // Matching a code on the way does not complete the symbol; the reading passed in decides, and it
  // has N here, which needs a fourth bit.
  EXPECT_FALSE(sixth.Completes);
  EXPECT_EQ(sixth.SymbolsRead, 1U);
  const BitStep last = StepOfReading(bits, block.Shortest, TableReader(), 7);
  EXPECT_EQ(last.Path, "0000");
  EXPECT_EQ(last.PathRank, 3U);
  EXPECT_TRUE(last.Completes);
  EXPECT_EQ(last.SymbolsRead, 2U);
  const BitStep first = StepOfReading(bits, block.Shortest, TableReader(), 1);
  EXPECT_EQ(first.Path, "0");
  // Rank 0 marks a path that is no symbol's code, as "0" is only the beginning of codes.
  EXPECT_EQ(first.PathRank, 0U);
}

}  // namespace
}  // namespace coding
