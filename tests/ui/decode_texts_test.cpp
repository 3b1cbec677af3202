// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decode_texts.h"

#include <gtest/gtest.h>

#include "engine/coding.h"
#include "platform/text/win1252_literal.h"

namespace ui {
namespace {

using platform::operator""_win1252;

TEST(DecodeTextsTest, ReadingCountsAreExactUpToThirtyDigitsAndScientificBeyond) {
  coding::ReadingCount exact;
  exact.Decimal = "123456789012345678901234567890";
  EXPECT_EQ(ReadingCountText(exact), "123456789012345678901234567890");
  coding::ReadingCount large;
  // Without an exact value the text is built from the first four digits and the exponent: 1234
  // becomes 1,234 with a decimal comma. A number of the size 10^56 has 57 digits.
  large.Exact = false;
  large.Leading = 1234;
  large.Exponent = 56;
  large.Digits = 57;
  EXPECT_EQ(ReadingCountText(large), "ca. 1,234 · 10^56, eine 57-stellige Zahl"_win1252);
}

TEST(DecodeTextsTest, NamesTheRefusedCharacterAndTheGroupThatIsNoCode) {
  // A vertical tab has no visible form, so its character code 11 stands in the message.
  EXPECT_EQ(RefusedText('\v', 12),
            "Das Zeichen „Steuerzeichen 11“ an Position 12 ist kein Bit: erlaubt sind 0 und 1, "
            "getrennt durch Leerzeichen, Tabulatoren oder Zeilenumbrüche."_win1252);
  coding::GroupReading one_bit;
  one_bit.Group = 2;
  // First and last bit are equal, so the text says "Bit 4" and not a range with "bis".
  one_bit.FirstBit = one_bit.LastBit = 4;
  one_bit.GroupBits.assign(1, '1');
  EXPECT_EQ(UnknownGroupText(one_bit, DecodeCode::kOptimal),
            "„Gruppe 2 (Bit 4): 1 ist kein Code des optimalen Codes.“"_win1252);
}

TEST(DecodeTextsTest, AStepSaysItsBitItsPathAndASymbolOnTheWay) {
  const coding::CodeReader reader(coding::TableCodes());
  coding::BitStep step;
  step.Number = 5;
  step.Bit = '0';
  step.Path.assign(4, '0');
  // Ranks count from 1 in table order: SPACE 1, E 2, N 3. PathRank belongs to the bits so far,
  // SymbolRank to the symbol being read.
  step.PathRank = 3;
  step.SymbolRank = 3;
  step.Completes = true;
  const BitStepTexts n = FormatBitStep(step, 7842, reader, true);
  EXPECT_EQ(n.Spoken, "Bit 5 von 7842: 0, Pfad 0000 = N");
  EXPECT_EQ(n.Note, "");

  step.Path.assign(3, '0');
  // The path is now SPACE, a whole code, while the reading is still heading for N; this difference
  // produces the note.
  step.PathRank = 1;
  step.Completes = false;
  EXPECT_EQ(FormatBitStep(step, 7842, reader, true).Note,
            "000 = SPACE auf dem Weg zu 0000 = N: Hier könnte die Lesart das Zeichen beenden "
            "oder weitergehen; sie liest N."_win1252);
  // Groups end where their spaces say: no choice on the way.
  EXPECT_EQ(FormatBitStep(step, 7842, reader, false).Note, "");
  step.Path.assign(1, '0');
  // Rank 0 means the path is no code yet, so no symbol follows it in the spoken text.
  step.PathRank = 0;
  EXPECT_EQ(FormatBitStep(step, 7842, reader, true).Spoken, "Bit 5 von 7842: 0, Pfad 0");
}

}  // namespace
}  // namespace ui
