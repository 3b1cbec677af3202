// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The German texts of the decoding window ("Decodieren"): the number of
// readings of a block, what a group that is no code or a refused character
// is told, and what a step of the bit-by-bit reading shows and a screen
// reader hears ("Bit 5 von 7842: 0, Pfad 0000 = N"). Kept apart from the
// window so that every wording can be checked without one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/coding.h"
#include "platform/pictures/code_tree_picture.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

// The codes the window reads with.
enum class DecodeCode { kTable = 0, kOptimal = 1 };

inline constexpr std::string_view kTableCodeName = "Code der Tabelle";
inline constexpr std::string_view kOptimalCodeName = "Optimaler Code";

// A paste that would leave the bit field longer than the longest code string.
inline constexpr std::string_view kBitsTooLongMessage =
    "Der eingefügte Text ist zu lang: das Feld der Bits fasst höchstens 458738 Zeichen!"_win1252;

// The number of readings: exactly up to 30 digits ("3"), otherwise
// "ca. 1,234 · 10^56, eine 57-stellige Zahl".
std::string ReadingCountText(const coding::ReadingCount& count);

// "Das Zeichen „x“ an Position 6 ist kein Bit: ..."
std::string RefusedText(char refused, std::size_t position);

// „Gruppe 3 (Bit 9 bis 13): 11111 ist kein Code der Tabelle.“
std::string UnknownGroupText(const coding::GroupReading& reading, DecodeCode code);

// "Keine Lesart reicht bis zum Ende: Bit 17 erreicht keine Lesart."
std::string NoReadingText(std::size_t stuck_bit);

// "1819 Zeichen aus 7842 Bit"
std::string ReadCountText(std::size_t symbols, std::size_t bits);

// The first difference of the reading from the meant text: "Zeichen 1
// (ab Bit 1): gelesen SPACE, gemeint B"; "stimmt überein" without one.
std::string DifferenceText(std::string_view read, std::string_view meant,
                           const coding::BitReading& reading);

struct BitStepTexts {
  std::string Number;  // "5 von 7842"
  std::string Bit;     // "0"
  std::string Path;    // "0000 = N", "00" where no symbol's code ends
  std::string Note;    // on an inner node of a block: "SPACE = 000 auf dem Weg zu N = 0000 ..."
  std::string Spoken;  // "Bit 5 von 7842: 0, Pfad 0000 = N"
};

// The texts of `step` of `count` bits; `block` says whether the bits are a
// block, where a symbol on the way to a longer code could end the reading.
BitStepTexts FormatBitStep(const coding::BitStep& step, std::size_t count,
                           const coding::CodeReader& reader, bool block);

// The tree of `codes` as the window draws it, with the path of the current
// symbol so far marked (none when empty).
platform::CodeTreePicture DecodeTreePicture(const coding::SymbolCodes& codes, DecodeCode code,
                                            std::string_view path);

}  // namespace ui
