// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The step window's wordings that its own test does not reach: the names
// of characters that do not show, a symbol without a code, and the lines
// above the pages before and after a record.
#include "ui/step_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

TEST(StepTextsTest, CharactersThatDoNotShowAreNamed) {
  const struct {
    char c;
    std::string_view name;
  } kCases[] = {
      {' ', "SPACE"},
      {'\r', "CR"},
      {'\n', "LF"},
      {'\t', "Tabulator"},
      {'\0', "Steuerzeichen 0"},
      {'\x7F', "Steuerzeichen 127"},
      {'\x81', "Steuerzeichen 129"},
      {'\xA0', "geschütztes Leerzeichen"_win1252},
      {'\xAD', "weicher Trennstrich"},
      {'\xE4', "ä"_win1252},
      {'#', "#"},
  };
  for (const auto& c : kCases) EXPECT_EQ(CharacterName(c.c), c.name) << int{c.c};
}

TEST(StepTextsTest, ACharacterWithoutACodeSaysSo) {
  // No code is set on this step, so the texts must say that there is none instead of leaving a
  // gap.
  coding::RecordedEncodeStep step;
  step.Number = 2;
  step.Symbol = 'e';
  step.BitCount = 3;
  const EncodeStepTexts texts = FormatEncodeStep(&step, 3, 0);
  EXPECT_EQ(texts.Code, "(keiner)");
  EXPECT_EQ(texts.Spoken, "Schritt 2 von 3: e hat keinen Code, 3 Bit bisher");
}

TEST(StepTextsTest, TheLinesAboveThePagesSayWhoseStepsTheyAre) {
  EXPECT_EQ(
      CleanStatus(nullptr, false),
      "Noch keine Bereinigung – die Schritte erscheinen nach „Eingabetext bereigen“."_win1252);
  // rfind with position 0 can match only at the start, so this checks the beginning of the
  // sentence and leaves the rest open. With a null record, the second argument selects between the
  // two wordings.
  EXPECT_EQ(
      CleanStatus(nullptr, true).rfind("Die Schritte der letzten Bereinigung konnten nicht", 0),
      0U);
  // The "a" becomes "A" and the "!" is removed, which gives two characters of input, one cleaned
  // and two steps.
  coding::CleanStepRecord clean("a!");
  coding::CleanText("a!", [&clean](const coding::CleanStep& step) { clean.Add(step); });
  EXPECT_EQ(CleanStatus(&clean, true),
            "Letzte Bereinigung: 2 Zeichen Eingabetext, 1 Zeichen bereinigt, 2 Schritte.");

  // No step is added, so the record counts as empty although its text is "A".
  coding::EncodeStepRecord nothing("A");
  EXPECT_EQ(EncodeStatus(&nothing), "Die letzte Codierung hatte nichts zu codieren.");
  coding::EncodeStepRecord coded("AE");
  // EncodeText needs somewhere to write its output; the test reads only the recorded steps.
  std::string code_string;
  coding::EncodeText("AE", 2, code_string,
                     [&coded](const coding::EncodeStep& step) { coded.Add(step); });
  EXPECT_EQ(EncodeStatus(&coded), "Letzte Codierung: 2 Zeichen, 8 Bit.");
}

}  // namespace
}  // namespace ui
