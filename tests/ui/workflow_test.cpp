// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands through the real window: each command's effects in order,
// the step-by-step displays, the message boxes and the refusals.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

using platform::operator""_win1252;
using coding::kBlockCaption;
using coding::kGroupedCaption;

std::array<std::string, coding::kSymbolCount> Column(const char* value) {
  std::array<std::string, coding::kSymbolCount> column;
  column.fill(value);
  return column;
}

// The texts of the spied signals' `argument`, in the order emitted; with
// `panel` only those of that status-bar panel.
std::vector<std::string> Texts(const QSignalSpy& spy, int argument, int panel = -1) {
  std::vector<std::string> texts;
  for (const QList<QVariant>& signal : spy) {
    // PanelChanged carries the panel index as argument 0; the default of -1 switches this filter
    // off.
    if (panel >= 0 && signal.at(0).toInt() != panel) continue;
    texts.push_back(signal.at(argument).toString().toStdString());
  }
  return texts;
}

class WorkflowTest : public FormTest {};

TEST_F(WorkflowTest, CleaningShowsEveryStepLengthInBothDisplays) {
  QSignalSpy edit_lengths(form_->Edit1, &platform::TEdit::Changed);
  QSignalSpy panel_lengths(form_->StatusBar1, &platform::TStatusBar::PanelChanged);
  // "ö" and "ß" each grow by one character (8 to 10), "3" becomes "DREI" (13), and the dropped "!"
  // leaves 12.
  SetInput("Größe 3!"_win1252);
  EXPECT_FALSE(Clean().has_value());

  // Step 2 keeps the length 8 and step 5 and 6 keep 10: a display is written
  // only when its text changes.
  const std::vector<std::string> changes = {"8", "9", "10", "13", "12"};
  EXPECT_EQ(Texts(edit_lengths, 0), changes);
  EXPECT_EQ(Texts(panel_lengths, 1, 1), changes);
  EXPECT_EQ(form_->Memo1->Text(), "GROESZE DREI");
  EXPECT_EQ(state_.CleanedText, "GROESZE DREI");
  EXPECT_EQ(state_.CurrentLength, 12u);
}

TEST_F(WorkflowTest, CleanCountsSymbolsIntoTheAnzahlColumnInRankOrder) {
  SetInput("Größe 3!"_win1252);
  Clean();
  auto expected = Column("0");
  // Ranks and counts of "GROESZE DREI": rank 1 is the space, rank 2 the three E, rank 6 the two R.
  // The counts add up to its 12 characters.
  for (const auto& [rank, count] : std::vector<std::pair<int, const char*>>{{1, "1"},
                                                                            {2, "3"},
                                                                            {4, "1"},
                                                                            {5, "1"},
                                                                            {6, "2"},
                                                                            {9, "1"},
                                                                            {14, "1"},
                                                                            {16, "1"},
                                                                            {21, "1"}}) {
    expected[static_cast<std::size_t>(rank - 1)] = count;
  }
  EXPECT_EQ(ReadVisibleState(*form_).Counts, expected);
}

TEST_F(WorkflowTest, CleanAndGenerateOneLetter) {
  SetInput("a");
  Clean();
  Press(form_->BitBtn2);
  const VisibleState seen = ReadVisibleState(*form_);
  EXPECT_EQ(seen.Memo1, "A");
  EXPECT_EQ(seen.Edit1, "1");
  EXPECT_EQ(seen.Panel1, "1");
  EXPECT_EQ(seen.Memo2, "00000 ");
  EXPECT_EQ(seen.Edit2, "5");
  EXPECT_EQ(seen.Panel3, "5");
  // Five bits and the space that ends the group. The bit displays above leave that space out.
  EXPECT_EQ(state_.CurrentLength, 6u);
  EXPECT_EQ(state_.SymbolCounts, coding::SymbolCounts{});
  // The column still shows the counts of the clean.
  EXPECT_EQ(seen.Counts[6], "1");
}

TEST_F(WorkflowTest, GenerateShowsTheBitCountAfterEveryPosition) {
  QSignalSpy bits(form_->Edit2, &platform::TEdit::Changed);
  SetInput("es ist");
  Clean();
  Press(form_->BitBtn2);
  // Running sums of the code lengths 3, 4, 3, 4, 4 and 5. The final length of 29 is these 23 bits
  // plus one space for each of the six codes.
  EXPECT_EQ(Texts(bits, 0), (std::vector<std::string>{"3", "7", "10", "14", "18", "23"}));
  EXPECT_EQ(form_->Memo2->Text(), "001 0010 000 0001 0010 00001 ");
  EXPECT_EQ(state_.CurrentLength, 29u);
}

TEST_F(WorkflowTest, EmptyInputIsRefusedWithTheAttentionBox) {
  // A value no clean of this test would produce, so that a write to the display would be noticed.
  form_->Edit1->SetText("7");
  Press(form_->BitBtn3);
  const std::optional<BoxSeen> box = Clean();
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Title, "Achtung");
  EXPECT_EQ(box->Text, "Die Eingabeseite darf nicht leer sein!");
  EXPECT_EQ(box->Icon, QMessageBox::NoIcon);
  EXPECT_EQ(box->ButtonCount, 1);
  EXPECT_EQ(box->FirstButton, "OK");

  const VisibleState seen = ReadVisibleState(*form_);
  // In the order BitBtn2 to BitBtn6. BitBtn4 is on again after the refusal, and BitBtn5 is still
  // off because nothing has been generated.
  EXPECT_EQ(seen.Enabled, (std::array<bool, 5>{true, false, true, false, true}));
  EXPECT_EQ(seen.Memo2, "");
  EXPECT_EQ(seen.Edit1, "7");  // not written
  EXPECT_EQ(seen.Counts, Column("0"));
  EXPECT_EQ(state_.CurrentLength, 0u);
}

// A refusal's box stands between the two top-most calls, so that no
// stay-on-top window covers it; a text that is cleaned shows no box at all.
TEST_F(WorkflowTest, AttentionBoxIsBracketedByTheTopMostCalls) {
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> calls;
  } cases[] = {
      {"empty input",
       "",
       {"NormalizeTopMosts", "MessageBox Achtung: Die Eingabeseite darf nicht leer sein! (0)",
        "RestoreTopMosts"}},
      {"too long input",
       std::string(65535, 'x'),
       {"NormalizeTopMosts",
        "MessageBox Achtung: Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute! (0)"_win1252,
        "RestoreTopMosts"}},
      {"text", "a", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Press(form_->BitBtn6);
    SetInput(c.input);
    // Forgets the calls of earlier cases, so that the comparison sees those of this clean alone.
    message_boxes_.Calls.clear();
    Clean();
    EXPECT_EQ(message_boxes_.Calls, c.calls);
  }
}

TEST_F(WorkflowTest, InputOfOnlyALineBreakIsNotEmpty) {
  // Two characters pass the test for empty input, and cleaning then removes both. The result is a
  // regular clean of length 0 that writes "0" to the displays, not a refusal.
  SetInput("\r\n");
  EXPECT_FALSE(Clean().has_value());
  const VisibleState seen = ReadVisibleState(*form_);
  EXPECT_EQ(seen.Memo1, "");
  EXPECT_EQ(seen.Edit1, "0");
  EXPECT_EQ(seen.Panel1, "0");
  EXPECT_EQ(seen.Counts, Column("0"));
}

TEST_F(WorkflowTest, GenerateAfterEmptyInputEncodesNothing) {
  // Stays in place only if generating with length 0 leaves the bit display unwritten.
  form_->Edit2->SetText("9");
  SetInput("");
  Clean();
  // The refused clean has enabled BitBtn2, so the command does run. It switches the buttons
  // although there is nothing to encode.
  Press(form_->BitBtn2);
  const VisibleState seen = ReadVisibleState(*form_);
  EXPECT_EQ(seen.Memo2, "");
  EXPECT_EQ(seen.Edit2, "9");
  EXPECT_TRUE(seen.Enabled[3]);   // BitBtn5
  EXPECT_FALSE(seen.Enabled[0]);  // BitBtn2
}

TEST_F(WorkflowTest, CountsAddUpOverTwoCleansWithoutGenerateBetween) {
  struct Case {
    const char* name;
    bool generate_between;
    const char* space_count;  // row 1 after the second clean of «a b»
  };
  // The first clean counts one space and the second adds another, giving "2". With a generate
  // between them the counters restart and the second clean gives "1".
  for (const Case& c : {Case{"sums", false, "2"}, Case{"generate zeroes", true, "1"}}) {
    SCOPED_TRACE(c.name);
    SetInput("a b");
    Clean();
    if (c.generate_between) Press(form_->BitBtn2);
    // Blanks the column but not the counters behind it, which is why the sums can still appear
    // after the second clean.
    Press(form_->BitBtn6);
    EXPECT_EQ(ReadVisibleState(*form_).Counts, Column(""));
    SetInput("a b");
    Clean();
    EXPECT_EQ(form_->StringGrid1->Cell(2, 1), c.space_count);
    Press(form_->BitBtn2);  // leaves the counters at zero for the next case
    Press(form_->BitBtn6);
  }
}

TEST_F(WorkflowTest, EmptyCleanAfterResetShowsTheOlderCountsAgain) {
  SetInput("ab");
  Clean();
  Press(form_->BitBtn6);
  SetInput("");
  // The clean is refused, yet it rewrites the column from the counters that "ab" left and the
  // reset did not touch.
  ASSERT_TRUE(Clean().has_value());
  EXPECT_EQ(form_->StringGrid1->Cell(2, 7), "1");   // A
  EXPECT_EQ(form_->StringGrid1->Cell(2, 17), "1");  // B
}

TEST_F(WorkflowTest, TwoSwitchesShowBlockThenGroupsAgain) {
  SetInput("es ist");
  Clean();
  Press(form_->BitBtn2);
  Press(form_->BitBtn5);
  EXPECT_EQ(form_->Memo2->Text(), "00100100000001001000001");
  EXPECT_EQ(form_->BitBtn5->Caption(), kBlockCaption);
  // The length of the grouped text that was shown before the switch, not of the 23 bits shown now.
  // The second switch likewise stores 23.
  EXPECT_EQ(state_.CurrentLength, 29u);
  Press(form_->BitBtn5);
  EXPECT_EQ(form_->Memo2->Text(), "001 0010 000 0001 0010 00001 ");
  EXPECT_EQ(form_->BitBtn5->Caption(), kGroupedCaption);
  EXPECT_EQ(state_.CurrentLength, 23u);
}

TEST_F(WorkflowTest, LayoutCaptionSurvivesAResetAndTheNextGeneration) {
  SetInput("a");
  Clean();
  Press(form_->BitBtn2);
  Press(form_->BitBtn5);
  Press(form_->BitBtn6);
  EXPECT_EQ(form_->BitBtn5->Caption(), kBlockCaption);
  SetInput("e");
  Clean();
  Press(form_->BitBtn2);
  // Generating writes groups whatever the caption says, so here caption and text disagree until
  // the button is pressed.
  EXPECT_EQ(form_->Memo2->Text(), "001 ");
  EXPECT_EQ(form_->BitBtn5->Caption(), kBlockCaption);
  Press(form_->BitBtn5);  // counts as a switch to the groups
  EXPECT_EQ(form_->Memo2->Text(), "001 ");
  EXPECT_EQ(form_->BitBtn5->Caption(), kGroupedCaption);
  // Now the caption stands for groups again, so this press removes the space after the code.
  Press(form_->BitBtn5);
  EXPECT_EQ(form_->Memo2->Text(), "001");
}

TEST_F(WorkflowTest, SwitchBetweenCleanAndGenerateLimitsTheNextEncoding) {
  // Empty clean, generate, clean a text: the switch button is still on.
  SetInput("");
  Clean();
  // Turns BitBtn5 on, and the clean of "abc" below does not turn it off. That is the only way to
  // switch the layout between a clean and its generate.
  Press(form_->BitBtn2);
  SetInput("abc");
  Clean();
  ASSERT_TRUE(form_->BitBtn5->Enabled());

  // What the user typed into the output memo decides how much is encoded.
  form_->Memo2->SetText("xy");
  // Stores the length of "xy" as the current length, then replaces the text with the code string,
  // which is empty since the clean.
  Press(form_->BitBtn5);
  EXPECT_EQ(state_.CurrentLength, 2u);
  EXPECT_EQ(form_->Memo2->Text(), "");
  Press(form_->BitBtn2);
  // Only A and B of "ABC" are encoded, with 5 + 6 = 11 bits.
  EXPECT_EQ(form_->Memo2->Text(), "00000 000010 ");
  EXPECT_EQ(form_->Edit2->Text(), "11");
}

TEST_F(WorkflowTest, ResetEmptiesMemosAndColumnButKeepsNumbers) {
  SetInput("a");
  Clean();
  Press(form_->BitBtn2);
  Press(form_->BitBtn6);
  const VisibleState seen = ReadVisibleState(*form_);
  EXPECT_EQ(seen.Memo1, "");
  EXPECT_EQ(seen.Memo2, "");
  EXPECT_EQ(seen.Counts, Column(""));
  // The displays keep their last numbers although the bit count in the state, checked below, is
  // back at 0.
  EXPECT_EQ(seen.Edit1, "1");
  EXPECT_EQ(seen.Edit2, "5");
  EXPECT_EQ(seen.Panel1, "1");
  EXPECT_EQ(seen.Panel3, "5");
  EXPECT_EQ(seen.Enabled, (std::array<bool, 5>{false, true, true, false, true}));
  EXPECT_EQ(state_.BitCount, 0u);
  EXPECT_EQ(state_.CodeString, "");
  EXPECT_EQ(state_.CleanedText, "A");
  // The reset blanks the count column alone; the symbol and code columns of the grid stay filled.
  EXPECT_EQ(form_->StringGrid1->Cell(1, 1), "SPACE");
  EXPECT_EQ(form_->StringGrid1->Cell(3, 32), "010001");
}

TEST_F(WorkflowTest, ClearInputEmptiesOnlyTheInputMemo) {
  SetInput("a");
  Clean();
  // Cleaning has switched BitBtn3 off, and the reset switches it on again for the press below.
  Press(form_->BitBtn6);
  SetInput("neu");
  form_->Memo2->SetText("frei");
  // Taken after both memos are filled, so that the single changed field below describes the whole
  // effect of the command on the window.
  VisibleState expected = ReadVisibleState(*form_);
  const CodingState state_before = state_;
  Press(form_->BitBtn3);
  expected.Memo1 = "";
  EXPECT_EQ(ReadVisibleState(*form_), expected);
  EXPECT_EQ(state_.CurrentLength, state_before.CurrentLength);
}

// Inputs at and past the limit of 65,534 working characters.
TEST_F(WorkflowTest, OverlongInputIsRefusedBeforeCleaning) {
  struct Case {
    const char* name;
    std::string input;
    bool refused;
  };
  const std::string too_long =
      "Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute!"_win1252;
  // The limit holds for the text as typed and as written out. 11,000 times "7" is short enough at
  // first but becomes "SIEBEN" each time, 66,000 letters. The exclamation marks would vanish in
  // cleaning, yet are refused for their length before it. 65,536 would be 0 in a 16-bit count,
  // hence the check that it is not taken for empty.
  const Case cases[] = {
      {"65534 letters", std::string(65534, 'x'), false},
      {"65535 letters", std::string(65535, 'x'), true},
      {"65536 letters is not empty", std::string(65536, 'x'), true},
      {"grows past the limit", std::string(11000, '7'), true},
      {"shrinks below but starts above", std::string(65535, '!'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted first case leaves BitBtn4 off, so without the reset the next clean could not be
    // pressed.
    Press(form_->BitBtn6);
    SetInput(c.input);
    const std::optional<BoxSeen> box = Clean();
    ASSERT_EQ(box.has_value(), c.refused);
    if (c.refused) {
      EXPECT_EQ(box->Title, "Achtung");
      EXPECT_EQ(box->Text, too_long);
      EXPECT_EQ(form_->Memo1->Text(), c.input);  // the user's text is kept
      EXPECT_TRUE(form_->BitBtn4->Enabled());
      EXPECT_EQ(state_.CurrentLength, 0u);
      // Depends on the generate at the end of the previous case; otherwise the counters of that
      // case would still be there.
      EXPECT_EQ(form_->StringGrid1->Cell(2, 1), "0");
    } else {
      EXPECT_EQ(form_->Memo1->Text(), std::string(65534, 'X'));
      EXPECT_EQ(form_->Edit1->Text(), "65534");
    }
    // Works after a refusal too, since every clean enables BitBtn2. With length 0 it only zeroes
    // the counters and switches buttons.
    Press(form_->BitBtn2);  // zeroes the counters for the next case
  }
}

}  // namespace
}  // namespace ui::testing
