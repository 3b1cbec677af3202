// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the evaluation window shows about one coded text, computed in
// one call from what the main window holds: the cleaned text and the grouped
// code string.
//
// The figures, the table and the block form's ambiguity are computed over the
// symbols read back from the grouped code string, that is over what was
// actually coded: normally the whole cleaned text, but only its beginning
// when the generate command encoded fewer characters, and only the groups
// before a reading failure when the code string is damaged. For a code
// string that EncodeText wrote, the figures' Bits equal its BitCount.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/block_ambiguity.h"
#include "engine/code_figures.h"
#include "engine/group_decoding.h"
#include "engine/symbol_counting.h"
#include "engine/symbol_rows.h"

namespace coding {

struct Evaluation {
  GroupDecoding Decoding;                    // the grouped code string read back
  TextComparison Comparison;                 // the symbols read back against the cleaned text
  SymbolCounts Counts{};                     // of the symbols read back, in slot order
  std::optional<CodeFigures> Figures;        // none when no symbol was read: nothing to evaluate
  std::array<SymbolRow, kSymbolCount> Rows;  // in table order
  std::size_t PrefixPairs = PrefixPairCount();
  std::optional<BlockAmbiguity> Ambiguity;  // none when the block form reads only one way
};

// Evaluates the grouped `code_string` as coded from `cleaned_text`. Takes
// time linear in the lengths of both.
Evaluation Evaluate(std::string_view cleaned_text, std::string_view code_string);

}  // namespace coding
