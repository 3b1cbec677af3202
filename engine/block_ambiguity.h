// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the block form cannot be read back: the table's codes are not
// prefix-free, so the same run of bits can often be split into codes in more
// than one way ("000000" is M, and also space + space). This file counts the
// pairs of codes behind it and finds, for a given text, the first place where
// its block form has a second complete reading.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/code_table.h"

namespace coding {

// The number of ordered pairs (a, b) of distinct table codes in which a is a
// prefix of b. A constant of the table.
constexpr std::size_t PrefixPairCount() {
  std::size_t pairs = 0;
  for (const CodeEntry& a : CodeTable) {
    for (const CodeEntry& b : CodeTable) {
      if (a.Rank != b.Rank && b.Code.starts_with(a.Code)) ++pairs;
    }
  }
  return pairs;
}

// Where the block form of a text can be read in two ways. The true reading
// is the text's own symbols; the other reading agrees with it before the
// stretch, differs from its first symbol on, joins it again at the first
// place where both have a symbol boundary, and can then read the rest of the
// block as the true reading does, so it reads the whole block.
struct BlockAmbiguity {
  std::size_t SymbolPosition;  // 1-based: the first symbol of the true reading read otherwise
  std::size_t BitPosition;     // 1-based position in the block of that symbol's first bit
  std::string Bits;            // the stretch of the block from there to where the readings join
  std::string TrueReading;     // the text's symbols over the stretch
  std::string OtherReading;    // the other reading's symbols over the stretch, a different text
};

// The first place where the block form of `symbols` (their codes run
// together) has a second complete reading, or none when it has only one.
// "First" is the smallest SymbolPosition: no other complete reading parts
// from the true one earlier. Of the other readings that part there, the one
// shown joins the true reading soonest, and of those the one whose symbols,
// read from the left, have the smallest table ranks. Characters outside the
// reduced alphabet have no code and are left out, as EncodeText leaves them
// out; positions then count symbols only. Takes time linear in the block's
// length.
std::optional<BlockAmbiguity> FindFirstAmbiguity(std::string_view symbols);

}  // namespace coding
