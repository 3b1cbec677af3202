// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_generation.h"

#include <algorithm>

#include "engine/code_table.h"

namespace coding {

void EncodeText(std::string_view cleaned, std::uint32_t n, std::string& code_string,
                EncodeProgress progress) {
  const std::size_t positions = std::min<std::size_t>(n, cleaned.size());
  if (positions == 0) return;

  // Every code costs one space besides its bits; in practice the string is
  // empty here, but a caller's earlier groups still count towards the bits.
  auto bits = static_cast<std::uint32_t>(
      code_string.size() -
      static_cast<std::size_t>(std::count(code_string.begin(), code_string.end(), ' ')));
  code_string.reserve(code_string.size() + positions * 7);

  for (std::size_t p = 0; p < positions; ++p) {
    std::uint32_t appended = 0;
    if (const CodeEntry* entry = EntryBySymbol(cleaned[p])) {
      code_string.append(entry->Code);
      code_string.push_back(' ');
      bits += static_cast<std::uint32_t>(entry->Code.size());
      appended = static_cast<std::uint32_t>(entry->Code.size() + 1);
    }
    progress(
        EncodeStep{code_string, static_cast<std::uint32_t>(code_string.size()), bits, appended});
  }
}

}  // namespace coding
