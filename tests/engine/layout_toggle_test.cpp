// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "engine_test_support.h"

namespace coding {
namespace {

using namespace std::string_view_literals;

// One caption and the mode it must be read as. The rows that differ from the block caption by a
// single character check that nothing is trimmed, folded or ignored.
struct CaptionCase {
  const char* name;
  friend void PrintTo(const CaptionCase& row, std::ostream* os) { *os << row.name; }
  // A string_view can carry the trailing NUL of one row, which then counts as a character and
  // makes the caption a different one.
  std::string_view caption;
  LayoutMode mode;
};

// Only the exact block caption means Block; anything else reads as Grouped.
const CaptionCase kCaptionCases[] = {
    {"BlockCaption", "Code-Gruppen schalten", LayoutMode::Block},
    {"GroupedCaption", "Blocksatz schalten", LayoutMode::Grouped},
    {"LowerCaseFirstLetter", "code-Gruppen schalten", LayoutMode::Grouped},
    {"TrailingSpace", "Code-Gruppen schalten ", LayoutMode::Grouped},
    {"LeadingSpace", " Code-Gruppen schalten", LayoutMode::Grouped},
    {"MnemonicAmpersand", "&Code-Gruppen schalten", LayoutMode::Grouped},
    {"TrailingNul", "Code-Gruppen schalten\0"sv, LayoutMode::Grouped},
    {"Prefix", "Code-Gruppen", LayoutMode::Grouped},
    {"Empty", "", LayoutMode::Grouped},
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, ReadsTheModeByteForByte) {
  EXPECT_EQ(LayoutModeFromCaption(GetParam().caption), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, ::testing::ValuesIn(kCaptionCases),
                         testing::RowName());

// The caption names the layout that a press leads to, not the one on show: in Grouped mode the
// button offers "Blocksatz schalten". Reading a caption back must therefore give the mode in which
// it is displayed.
TEST(CaptionTest, EachModeShowsTheCaptionThatReadsBackAsIt) {
  EXPECT_EQ(CaptionOf(LayoutMode::Grouped), "Blocksatz schalten");
  EXPECT_EQ(CaptionOf(LayoutMode::Block), "Code-Gruppen schalten");
  for (const LayoutMode mode : {LayoutMode::Grouped, LayoutMode::Block}) {
    EXPECT_EQ(LayoutModeFromCaption(CaptionOf(mode)), mode);
  }
}

// One press of the button. code_string is the grouped form in each row, also when the switch
// starts from Block, because the text to show is made from it and not from what is on display.
struct ToggleCase {
  const char* name;
  friend void PrintTo(const ToggleCase& row, std::ostream* os) { *os << row.name; }
  LayoutMode from;
  std::string_view code_string;
  LayoutMode to;
  std::string_view caption;
  std::string_view shown;
};

// Six groups with 23 bits in all, each closed by a space, so 29 characters.
constexpr std::string_view kEsIst = "001 0010 000 0001 0010 00001 ";

// The last two rows start from different code strings, two spaces and the letter M, and end in the
// same block text.
const ToggleCase kToggleCases[] = {
    {"GroupedToBlock", LayoutMode::Grouped, kEsIst, LayoutMode::Block, "Code-Gruppen schalten",
     "00100100000001001000001"},
    {"BlockToGrouped", LayoutMode::Block, kEsIst, LayoutMode::Grouped, "Blocksatz schalten",
     kEsIst},
    {"EmptyToBlock", LayoutMode::Grouped, "", LayoutMode::Block, "Code-Gruppen schalten", ""},
    {"EmptyToGrouped", LayoutMode::Block, "", LayoutMode::Grouped, "Blocksatz schalten", ""},
    {"TwoSpacesToBlock", LayoutMode::Grouped, "000 000 ", LayoutMode::Block,
     "Code-Gruppen schalten", "000000"},
    {"LetterMToBlock", LayoutMode::Grouped, "000000 ", LayoutMode::Block, "Code-Gruppen schalten",
     "000000"},
};

class ToggleLayoutTest : public ::testing::TestWithParam<ToggleCase> {};

// Mode, caption and text are checked together, since a window that took over only some of them
// would show a caption that contradicts its text.
TEST_P(ToggleLayoutTest, SwitchesToTheOtherModeAndItsText) {
  const ToggleCase& c = GetParam();
  const LayoutSwitch next = ToggleLayout(c.from, c.code_string);
  EXPECT_EQ(next.Mode, c.to);
  EXPECT_EQ(next.Caption, c.caption);
  EXPECT_EQ(next.Text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Switches, ToggleLayoutTest, ::testing::ValuesIn(kToggleCases),
                         testing::RowName());

TEST(ToggleLayoutTest, BlockFormOfEsIstHasOneCharacterPerBit) {
  std::string code_string;
  std::uint32_t bit_count = 0;
  // Each step overwrites bit_count, so the value of the last one, the total, remains.
  EncodeText("ES IST", 6, code_string, [&](const EncodeStep& step) { bit_count = step.BitCount; });
  ASSERT_EQ(code_string, kEsIst);
  const std::string block = BlockForm(code_string);
  EXPECT_EQ(block, "00100100000001001000001");
  // Dropping the 6 closing spaces from 29 characters leaves 23, one for each bit the encoder
  // reported.
  EXPECT_EQ(block.size(), bit_count);
}

// The second press is given kEsIst again and not first.Text: the block form has lost the group
// boundaries, so the grouped text can only come back from the code string that was kept.
TEST(ToggleLayoutTest, PressingTwiceBringsBackTheCodeString) {
  const LayoutSwitch first = ToggleLayout(LayoutMode::Grouped, kEsIst);
  const LayoutSwitch second = ToggleLayout(first.Mode, kEsIst);
  EXPECT_EQ(second.Mode, LayoutMode::Grouped);
  EXPECT_EQ(second.Text, kEsIst);
  EXPECT_EQ(LayoutModeFromCaption(first.Caption), LayoutMode::Block);
  EXPECT_EQ(LayoutModeFromCaption(second.Caption), LayoutMode::Grouped);
}

// The block form cannot be read back: different texts can give the same bits.
TEST(ToggleLayoutTest, DifferentTextsShareABlockForm) {
  // Two symbols whose codes, written one after the other, equal the single code of twin.
  struct Twins {
    std::string_view text, twin;
  };
  for (const Twins& t : {Twins{"  ", "M"}, Twins{" E", "O"}, Twins{"E ", "V"}, Twins{"EE", "J"}}) {
    std::string a, b;
    // The number is how many characters to encode: two of text here, one of its twin below.
    EncodeText(t.text, 2, a, [](const EncodeStep&) {});
    EncodeText(t.twin, 1, b, [](const EncodeStep&) {});
    // The code strings still differ by a space: " E" gives "000 001 " and "O" gives "000001 ".
    // Once the spaces are gone, both are 000001.
    EXPECT_NE(a, b);
    EXPECT_EQ(BlockForm(a), BlockForm(b)) << "\"" << t.text << "\" vs \"" << t.twin << "\"";
  }
}

}  // namespace
}  // namespace coding
