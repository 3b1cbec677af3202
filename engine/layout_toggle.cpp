// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/layout_toggle.h"

#include <algorithm>
#include <iterator>

namespace coding {

// Converts between the two output layouts and their captions, and makes the text for each. A
// caption other than kBlockCaption reads as Grouped.
LayoutMode LayoutModeFromCaption(std::string_view caption) {
  return caption == kBlockCaption ? LayoutMode::Block : LayoutMode::Grouped;
}

std::string_view CaptionOf(LayoutMode mode) {
  return mode == LayoutMode::Block ? kBlockCaption : kGroupedCaption;
}

std::string BlockForm(std::string_view code_string) {
  std::string block;
  block.reserve(code_string.size());
  std::copy_if(code_string.begin(), code_string.end(), std::back_inserter(block),
               [](char c) { return c != ' '; });
  return block;
}

// Going back to groups copies `code_string` as it is, so the caller passes the grouped string in
// both modes: "01 1 " becomes "011", from which the spaces can't be recovered.
LayoutSwitch ToggleLayout(LayoutMode current, std::string_view code_string) {
  if (current == LayoutMode::Block) {
    return {LayoutMode::Grouped, kGroupedCaption, std::string(code_string)};
  }
  return {LayoutMode::Block, kBlockCaption, BlockForm(code_string)};
}

}  // namespace coding
