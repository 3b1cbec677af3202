// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the layout toggle. The first input byte gives the length k
// of a button caption, the next k bytes are the caption and the rest is the
// code string; neither needs to be well formed, since the caption comes from
// the window and the toggle only reads the code string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/layout_toggle.h"
#include "fuzz_support.h"

namespace {

using coding::LayoutMode;

// The captions, written out here so that a changed caption constant shows.
constexpr std::string_view kGroupedCaption = "Blocksatz schalten";
constexpr std::string_view kBlockCaption = "Code-Gruppen schalten";

// What the output memo shows in `mode`.
std::string ShownIn(LayoutMode mode, std::string_view code_string) {
  std::string shown(code_string);
  if (mode == LayoutMode::Block) std::erase(shown, ' ');
  return shown;
}

void CheckSwitch(const coding::LayoutSwitch& to, LayoutMode from, std::string_view code_string) {
  TAVIK_FUZZ_CHECK(to.Mode != from);
  TAVIK_FUZZ_CHECK(to.Caption == (to.Mode == LayoutMode::Block ? kBlockCaption : kGroupedCaption));
  TAVIK_FUZZ_CHECK(to.Text == ShownIn(to.Mode, code_string));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize || size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view caption = rest.substr(0, data[0]);
  const std::string_view code_string = rest.substr(caption.size());

  // Only the exact block caption, byte for byte, means Block.
  const LayoutMode mode = coding::LayoutModeFromCaption(caption);
  TAVIK_FUZZ_CHECK(mode == (caption == kBlockCaption ? LayoutMode::Block : LayoutMode::Grouped));
  TAVIK_FUZZ_CHECK(coding::LayoutModeFromCaption(coding::CaptionOf(mode)) == mode);

  const std::string block = coding::BlockForm(code_string);
  TAVIK_FUZZ_CHECK(block == ShownIn(LayoutMode::Block, code_string));
  TAVIK_FUZZ_CHECK(block.size() ==
                   code_string.size() - static_cast<std::size_t>(std::count(
                                            code_string.begin(), code_string.end(), ' ')));

  // A press shows the other layout; a second press brings back the first,
  // and the caption each press sets reads back as its mode.
  const coding::LayoutSwitch first = coding::ToggleLayout(mode, code_string);
  CheckSwitch(first, mode, code_string);
  TAVIK_FUZZ_CHECK(coding::LayoutModeFromCaption(first.Caption) == first.Mode);
  const coding::LayoutSwitch second = coding::ToggleLayout(first.Mode, code_string);
  CheckSwitch(second, first.Mode, code_string);
  TAVIK_FUZZ_CHECK(second.Mode == mode);
  TAVIK_FUZZ_CHECK(coding::LayoutModeFromCaption(second.Caption) == mode);
  return 0;
}
