// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/group_decoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "engine_test_support.h"
#include "evaluation_test_support.h"

namespace coding {
namespace {

using namespace std::string_view_literals;

// One input for DecodeGroups with the full result expected of it. On a failure, symbols still
// holds what was read before it, so a row also fixes how much of a damaged code string survives.
struct DecodeCase {
  // Becomes part of the test's name through RowName, so GoogleTest needs it to be unique within
  // the table and free of spaces and punctuation.
  const char* name;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
  // otherwise dump the bytes of the struct.
  friend void PrintTo(const DecodeCase& row, std::ostream* os) { *os << row.name; }
  std::string_view code_string;
  std::string_view symbols;
  DecodeFailure failure;
  // Counted from 1, with 0 for no failure. An unknown group is placed at its first character, a
  // stray character at itself: in "001 01 000 " the group "01" starts at 5, while in "001 0x10 "
  // the x stands at 6, inside the group that starts at 5.
  std::size_t position;
};

// A group yields its symbol only once a space or the end of the text closes it. That is why
// "001\t" expects no symbol at all although 001 is the code of E, while "001 0101" keeps the E.
// The row with a NUL needs the sv suffix, since a string_view made from a plain literal would end
// before the NUL.
const DecodeCase kDecodeCases[] = {
    {"Empty", "", "", DecodeFailure::None, 0},
    {"EsIst", "001 0010 000 0001 0010 00001 ", "ES IST", DecodeFailure::None, 0},
    {"TwoSpaces", "000 000 ", "  ", DecodeFailure::None, 0},
    {"LetterM", "000000 ", "M", DecodeFailure::None, 0},
    {"LastTwoEntries", "010000 010001 ", "-#", DecodeFailure::None, 0},
    // The end of the text closes the last group as its space would.
    {"LastSpaceMissing", "001 0010", "ES", DecodeFailure::None, 0},
    {"TwoBitGroup", "001 01 000 ", "E", DecodeFailure::UnknownGroup, 5},
    {"OneBitGroup", "1 ", "", DecodeFailure::UnknownGroup, 1},
    {"FiveBitsNoCode", "001 01000 ", "E", DecodeFailure::UnknownGroup, 5},
    {"SixBitsNoCode", "010010 ", "", DecodeFailure::UnknownGroup, 1},
    {"SevenBits", "0010000 ", "", DecodeFailure::UnknownGroup, 1},
    // Six bits of a code preceded by more bits are still no code.
    {"LongGroupEndingInACode", "1000000 ", "", DecodeFailure::UnknownGroup, 1},
    {"UnclosedUnknownGroup", "001 0101", "E", DecodeFailure::UnknownGroup, 5},
    // A space that closes no bits is a group without a code.
    {"DoubleSpace", "001  000 ", "E", DecodeFailure::UnknownGroup, 5},
    {"LeadingSpace", " 001 ", "", DecodeFailure::UnknownGroup, 1},
    {"StrayLetter", "001 0x10 ", "E", DecodeFailure::StrayCharacter, 6},
    // A stray character is named even where its group would be no code anyway.
    {"StrayAfterBitsOfNoCode", "01x ", "", DecodeFailure::StrayCharacter, 3},
    {"LineBreak", "001\r\n000 ", "", DecodeFailure::StrayCharacter, 4},
    {"Nul", "001 \0"sv, "E", DecodeFailure::StrayCharacter, 5},
    {"Tab", "001\t", "", DecodeFailure::StrayCharacter, 4},
    {"DigitTwo", "2 ", "", DecodeFailure::StrayCharacter, 1},
};

class DecodeGroupsTest : public ::testing::TestWithParam<DecodeCase> {};

// All three fields are checked for each row, so a decoder that finds the right failure but drops
// or adds a symbol on the way still fails.
TEST_P(DecodeGroupsTest, ReadsUpToTheFirstFailure) {
  const DecodeCase& c = GetParam();
  const GroupDecoding d = DecodeGroups(c.code_string);
  EXPECT_EQ(d.Symbols, c.symbols);
  EXPECT_EQ(d.Failure, c.failure);
  EXPECT_EQ(d.FailurePosition, c.position);
}

INSTANTIATE_TEST_SUITE_P(Examples, DecodeGroupsTest, ::testing::ValuesIn(kDecodeCases),
                         testing::RowName());

// Tries every bit string of 1 to 7 bits, 2 + 4 + ... + 128 = 254 groups. Length and value are
// looped over separately because leading zeros count: "01" and "001" are different groups with the
// same value.
TEST(DecodeGroupsTest, EveryTableCodeReadsAsItsSymbolAndNoOtherGroupOfUpToSixBits) {
  for (std::size_t length = 1; length <= 7; ++length) {
    for (std::size_t value = 0; value < (std::size_t{1} << length); ++value) {
      std::string group;
      // Writes value from its highest bit down, padded to length: length 3 and value 1 give "001".
      // The condition compares before it decrements, so the body sees length-1 down to 0 and the
      // unsigned index is never used after wrapping.
      for (std::size_t bit = length; bit-- > 0;) group += ((value >> bit) & 1U) != 0 ? '1' : '0';
      const CodeEntry* entry = nullptr;
      // The expected symbol comes from a plain search of the table, independent of how
      // DecodeGroups finds it.
      for (const CodeEntry& e : CodeTable) {
        if (e.Code == group) entry = &e;
      }
      SCOPED_TRACE(group);
      const GroupDecoding d = DecodeGroups(group + ' ');
      if (entry != nullptr) {
        EXPECT_EQ(d.Failure, DecodeFailure::None);
        EXPECT_EQ(d.Symbols, std::string(1, entry->Symbol));
      } else {
        EXPECT_EQ(d.Failure, DecodeFailure::UnknownGroup);
        // The group is the first thing in the input, so the failure is placed at 1 whatever the
        // length.
        EXPECT_EQ(d.FailurePosition, 1U);
      }
    }
  }
}

// Whatever EncodeText wrote reads back as exactly the symbols it encoded.
TEST(DecodeGroupsTest, ReadsBackWhatEncodeTextWrote) {
  // The fixed seed repeats the same inputs on each run with the same standard library, so a
  // failing round can be reproduced.
  std::mt19937 rng(31337);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = testing::RandomMessyInput(rng);
    std::string symbols = text;
    // The text has not been cleaned. EncodeText writes no group for a character outside the
    // reduced alphabet, so those are dropped here to get the symbols that should come back.
    std::erase_if(symbols, [](char c) { return !InReducedAlphabet(c); });
    const GroupDecoding d = DecodeGroups(testing::Encoded(text));
    // PrintToString escapes NUL and other unprintable bytes, which these inputs often contain.
    ASSERT_EQ(d.Failure, DecodeFailure::None) << ::testing::PrintToString(text);
    ASSERT_EQ(d.Symbols, symbols) << ::testing::PrintToString(text);
  }
}

// One pair of texts with the first place where they differ. A character is nullopt where its text
// has already ended: "ES IST" against "ES" differs at 3, with ' ' decoded and nothing on the
// cleaned side.
struct CompareCase {
  const char* name;
  friend void PrintTo(const CompareCase& row, std::ostream* os) { *os << row.name; }
  std::string_view decoded;
  std::string_view cleaned;
  std::size_t position;  // 0: they match
  std::optional<char> decoded_char;
  std::optional<char> cleaned_char;
};

const CompareCase kCompareCases[] = {
    {"Equal", "ES IST", "ES IST", 0, std::nullopt, std::nullopt},
    {"BothEmpty", "", "", 0, std::nullopt, std::nullopt},
    {"DifferAtFirst", "XS IST", "ES IST", 1, 'X', 'E'},
    {"DifferAtLast", "ES ISS", "ES IST", 6, 'S', 'T'},
    // Fewer symbols were coded than the cleaned text holds.
    {"DecodedIsPrefix", "ES ", "ES IST", 4, std::nullopt, 'I'},
    {"NothingDecoded", "", "ES", 1, std::nullopt, 'E'},
    {"CleanedIsPrefix", "ES IST", "ES", 3, ' ', std::nullopt},
};

class CompareWithCleanedTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareWithCleanedTest, FindsTheFirstDifference) {
  const CompareCase& c = GetParam();
  const TextComparison result = CompareWithCleaned(c.decoded, c.cleaned);
  // Position 0 is free to mean a match because differences are counted from 1.
  EXPECT_EQ(result.Matches, c.position == 0);
  EXPECT_EQ(result.Position, c.position);
  EXPECT_EQ(result.Decoded, c.decoded_char);
  EXPECT_EQ(result.Cleaned, c.cleaned_char);
}

INSTANTIATE_TEST_SUITE_P(Examples, CompareWithCleanedTest, ::testing::ValuesIn(kCompareCases),
                         testing::RowName());

}  // namespace
}  // namespace coding
