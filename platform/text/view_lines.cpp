// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/view_lines.h"

#include <algorithm>

namespace platform {
namespace {

// Appends the lines of the paragraph [start, end) of `text`.
void BreakParagraph(std::string_view text, std::size_t start, std::size_t end, std::size_t columns,
                    std::vector<ViewLine>& lines) {
  std::size_t position = start;
  do {
    if (end - position <= columns) {
      lines.push_back({position, end - position});
      return;
    }
    // The last space among the next columns + 1 characters: a space just
    // past the last column still ends the line, hanging.
    std::size_t next = position + columns;
    const std::string_view reach = text.substr(position, columns + 1);
    if (const std::size_t space = reach.rfind(' '); space != std::string_view::npos) {
      next = position + space + 1;
      while (next < end && text[next] == ' ') ++next;
    }
    lines.push_back({position, next - position});
    position = next;
  } while (position < end);
}

}  // namespace

std::vector<ViewLine> BreakIntoLines(std::string_view text, std::size_t columns) {
  columns = std::max<std::size_t>(columns, 1);
  std::vector<ViewLine> lines;
  lines.reserve(text.size() / columns + 1);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    BreakParagraph(text, start, end, columns, lines);
    if (end == text.size()) return lines;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace platform
