// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Cleaning of an 8-bit Windows-1252 text into the reduced alphabet: letters
// a-z are upper-cased, digits become German number words, umlauts and ß two
// capitals, every other character is removed. The cleaning works one position
// at a time and reports the whole working text after every step, because the
// window shows each intermediate text; the step rule is therefore part of the
// behaviour, not only the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/function_ref.h"

namespace coding {

// Longest working text a cleaning may reach. The window refuses inputs whose
// cleaning would pass it before any step is taken.
inline constexpr std::uint32_t kMaxTextLength = 65534;

// What a step did to one character that stood at its place. The cleaning
// decides each character's rule first and then does what the rule says, so
// the rule a report carries is the one that was applied.
enum class CleanRule : std::uint8_t {
  kNone,              // no character: a step of the empty input, or no second one
  kUnchanged,         // kept as it stood
  kCapitalLetter,     // a-z upper-cased
  kDigitWrittenOut,   // a digit written out as its German number word
  kUmlautOrSharpS,    // ä, ö, ü (small or capital) or ß written as two capitals
  kRemoved,           // removed
  kLineBreakRemoved,  // CR or LF removed
};

// One step of a cleaning, as reported to the progress receiver. Text views
// the cleaning's working text, which the next step changes: it is valid only
// during the call of the receiver, which copies what it keeps.
struct CleanStep {
  std::string_view Text;  // the whole working text after the step
  std::uint32_t Length;   // Text's length
  // How the step changed the working text of the previous report (the input,
  // for the first step): at the 0-based Offset, Removed characters gave way
  // to the Inserted characters that now stand at Text[Offset, Offset + Inserted).
  // It lets a receiver update its copy in time proportional to the change.
  std::uint32_t Offset;
  std::uint32_t Removed;
  std::uint32_t Inserted;
  // The rule applied to the first of the Removed characters, and to the
  // second one when a removal lets the character that moves up into the
  // place be written out in the same step; kNone where there is none.
  CleanRule First = CleanRule::kNone;
  CleanRule Second = CleanRule::kNone;
};

using CleanProgress = FunctionRef<void(const CleanStep&)>;

// The rule the cleaning applies to the character `c` at its place: kept, upper-
// cased, written out as its word ("NULL".."NEUN", "AE", "OE", "UE", "SZ") or
// removed. What the cleaning does to a character follows from this alone.
CleanRule CleaningRule(char c);

// Upper-cases a-z; every other character, ä, ö and ü included, stays as it is.
constexpr char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Cleans `input` step by step and returns the cleaned text. `progress` is
// called once after every step, the last one included; the last report
// carries the result. An empty input gives one report of the empty text.
std::string CleanText(std::string_view input, CleanProgress progress);

// The largest length that any report of CleanText(input) would carry, found
// in one pass without cleaning; 0 for an empty input.
std::uint64_t LargestWorkingLength(std::string_view input);

// True when `input` and every working text of its cleaning stay within
// kMaxTextLength characters.
bool FitsCleaningLimit(std::string_view input);

}  // namespace coding
