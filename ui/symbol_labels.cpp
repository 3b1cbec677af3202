// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/symbol_labels.h"

#include "engine/coding.h"

namespace ui {

// Labels come from the engine's code table, a null lookup falling back to the character itself;
// the list joins these single labels.
std::string SymbolLabel(char symbol) {
  const coding::CodeEntry* entry = coding::EntryBySymbol(symbol);
  return entry != nullptr ? std::string(entry->Label) : std::string(1, symbol);
}

std::string SymbolLabels(std::string_view symbols) {
  std::string text;
  for (const char symbol : symbols) {
    // Skipped while the text is still empty, so no separator leads.
    if (!text.empty()) text += ' ';
    text += SymbolLabel(symbol);
  }
  return text;
}

}  // namespace ui
