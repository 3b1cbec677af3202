// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The two layouts of the output: the code groups as generated, or the same
// bits run together as one block. The layout button's caption is the layout
// state; LayoutModeFromCaption is the one place that reads it.
#pragma once

#include <string>
#include <string_view>

namespace coding {

enum class LayoutMode { Grouped, Block };

// Caption shown while the output is grouped: it names the next switch.
inline constexpr std::string_view kGroupedCaption = "Blocksatz schalten";
// Caption shown while the output is a block.
inline constexpr std::string_view kBlockCaption = "Code-Gruppen schalten";

// Block exactly when the caption equals kBlockCaption, byte for byte.
LayoutMode LayoutModeFromCaption(std::string_view caption);

// The caption that shows `mode`.
std::string_view CaptionOf(LayoutMode mode);

// `code_string` with every space removed.
std::string BlockForm(std::string_view code_string);

struct LayoutSwitch {
  LayoutMode Mode;           // the new mode
  std::string_view Caption;  // its caption
  std::string Text;          // what the output memo shows in it
};

// The switch from `current` to the other mode, with the text to show.
LayoutSwitch ToggleLayout(LayoutMode current, std::string_view code_string);

}  // namespace coding
