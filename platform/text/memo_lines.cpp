// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/memo_lines.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr std::array<bool, 256> PlainCharacters() {
  std::array<bool, 256> plain{};
  for (int c = 'A'; c <= 'Z'; ++c) plain[static_cast<unsigned char>(c)] = true;
  for (int c = 'a'; c <= 'z'; ++c) plain[static_cast<unsigned char>(c)] = true;
  for (int c = '0'; c <= '9'; ++c) plain[static_cast<unsigned char>(c)] = true;
  for (const char c : {' ', '.', ',', ':', '#', '-'}) plain[static_cast<unsigned char>(c)] = true;
  return plain;
}
constexpr std::array<bool, 256> kPlain = PlainCharacters();

// True when a line may end between text[at - 1] and text[at]: after a run of
// spaces, or after a hyphen before a letter or '#' (a hyphen before a digit
// stays with it, as a minus sign would).
bool BreaksBefore(std::string_view text, std::size_t at) {
  const char before = text[at - 1];
  const char after = text[at];
  if (before == ' ') return after != ' ';
  return before == '-' && (IsLetter(after) || after == '#');
}

// Where the line that starts at `start` of text[.., end) ends in word wrap.
std::size_t WordWrappedLineEnd(std::string_view text, std::size_t start, std::size_t end,
                               std::size_t columns) {
  // The spaces at the end of the text hang on the last line.
  std::size_t last_seen = end;
  while (last_seen > start && text[last_seen - 1] == ' ') --last_seen;
  if (last_seen - start <= columns) return end;
  // A run of spaces across the edge hangs there, and the line ends after it.
  std::size_t edge = start + columns;
  if (text[edge] == ' ') {
    while (edge < end && text[edge] == ' ') ++edge;
    return edge;
  }
  // Else the last break within the columns.
  for (std::size_t at = edge; at > start; --at) {
    if (BreaksBefore(text, at)) return at;
  }
  // A word longer than the line: broken at the edge.
  return start + columns;
}

}  // namespace

bool BreaksPlainly(std::string_view text, bool word_wrap) {
  // Spaces at the start of a paragraph stay on a line with what follows.
  if (!text.empty() && text.front() == ' ') return false;
  bool digits = false;
  bool marks = false;
  for (const char c : text) {
    if (!kPlain[static_cast<unsigned char>(c)]) return false;
    if (c == ' ' && !word_wrap) return false;
    digits = digits || (c >= '0' && c <= '9');
    marks = marks || c == '.' || c == ',' || c == ':';
  }
  // Between a mark and a digit, whether a line may end depends on the
  // characters around them (numbers such as 1.000 or 10:30).
  return !(digits && marks);
}

std::vector<ViewLine> MemoLines(std::string_view text, std::size_t columns, bool word_wrap) {
  columns = std::max<std::size_t>(columns, 1);
  std::vector<ViewLine> lines;
  lines.reserve(text.size() / columns + 1);
  std::size_t start = 0;
  do {
    const std::size_t end = word_wrap ? WordWrappedLineEnd(text, start, text.size(), columns)
                                      : std::min(start + columns, text.size());
    lines.push_back({start, end - start});
    start = end;
  } while (start < text.size());
  return lines;
}

}  // namespace platform
