// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The German texts of the step window: what a character is called, what a
// step did and by which rule, the values of the fields below the text and
// the sentence a screen reader hears for a step ("Schritt 17 von 1912:
// Position 34, ä wird AE"). Kept apart from the window so that every
// wording can be checked without one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

// The character as it reads in a step's description: itself when it shows,
// otherwise its name ("SPACE", "CR", "LF", "Tabulator", ...).
std::string CharacterName(char c);

// The rule in German words ("Großbuchstabe", "Ziffer ausgeschrieben",
// "Umlaut oder ß", "entfernt", "Zeilenumbruch entfernt", "unverändert").
std::string_view RuleName(coding::CleanRule rule);

// What a cleaning step shows in its fields.
struct CleanStepTexts {
  std::string Number;    // "17 von 1912"
  std::string Position;  // 1-based, as the program counts
  std::string Before;    // what stood there ("ä", "( 5", "CR")
  std::string After;     // what it became ("AE", "SPACE", "(nichts)")
  std::string Rule;      // "Umlaut oder ß"; two rules joined by ", "
  std::string Spoken;    // "Schritt 17 von 1912: Position 34, ä wird AE"
};

// The texts of `step` of `count` steps; null stands for the input before
// the first step, whose position and change fields stay empty.
CleanStepTexts FormatCleanStep(const coding::RecordedCleanStep* step, std::uint32_t count);

// What a coding step shows in its fields.
struct EncodeStepTexts {
  std::string Number;  // "5 von 1819"
  std::string Symbol;  // "E", "SPACE"
  std::string Code;    // "001"
  std::string Bits;    // the bits so far
  std::string Spoken;  // "Schritt 5 von 1819: E wird 001, 14 Bit bisher"
};

// The texts of `step` of `count` steps; null stands for the code string
// before the first step, which holds `start_bits` bits.
EncodeStepTexts FormatEncodeStep(const coding::RecordedEncodeStep* step, std::uint32_t count,
                                 std::uint32_t start_bits);

// The line above each page's text: which clean or generate the steps are of.
std::string CleanStatus(const coding::CleanStepRecord* record, bool clean_ran);
std::string EncodeStatus(const coding::EncodeStepRecord* record);

// Said when playing stops by itself at the last step.
std::string PlayEndText(std::uint32_t count);

}  // namespace ui
