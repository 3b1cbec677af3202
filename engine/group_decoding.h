// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the grouped code string back, and checking the result against the
// cleaned text. The grouped form closes every code with one space, and the
// table's codes are distinct texts, so each group names exactly one symbol;
// this is what makes the grouped form readable where the block form is not.
// The reader is meant for any text, also a code string that the user has
// edited in the output field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace coding {

enum class DecodeFailure {
  None,
  StrayCharacter,  // a character other than '0', '1' and the space
  UnknownGroup,    // the bits of a group are no code of the table
};

struct GroupDecoding {
  // The symbols of the groups read, in order; when reading fails, those of
  // the groups before the failing one.
  std::string Symbols;
  DecodeFailure Failure = DecodeFailure::None;
  // With a failure, the 1-based position in the code string of the stray
  // character or of the unknown group's first character; 0 without one. The
  // failing group is group number Symbols.size() + 1.
  std::size_t FailurePosition = 0;
};

// Reads `code_string` group by group. A group is the run of characters up to
// the next space, or up to the end of the text for the last group, whose
// closing space may be missing. A group that holds a stray character fails
// at that character; otherwise a group whose bits are no table code fails at
// its first character, and so does a space that closes no bits at all (a
// leading space or the second of two). Reading stops at the first failure.
GroupDecoding DecodeGroups(std::string_view code_string);

struct TextComparison {
  bool Matches = true;
  // The first 1-based position at which the texts differ, also when one
  // ends there and the other goes on; 0 when they match.
  std::size_t Position = 0;
  // The character at Position in each text, none where that text has ended.
  std::optional<char> Decoded;
  std::optional<char> Cleaned;
};

// Compares the decoded symbols with the cleaned text, character by character.
TextComparison CompareWithCleaned(std::string_view decoded, std::string_view cleaned);

}  // namespace coding
