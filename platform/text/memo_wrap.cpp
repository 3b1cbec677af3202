// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/memo_wrap.h"

namespace platform {
namespace {

// Sums the squared run lengths of characters fed one at a time. A space, a
// tab or a line separator ends a run; Qt's layout checks for a break at
// every one of them, whatever the characters around it.
class RunCost {
 public:
  void Add(char16_t c) {
    if (c == u' ' || c == u'\t' || c == u'\u2028') {
      EndRun();
    } else {
      ++run_;
    }
  }
  std::uint64_t Finish() {
    EndRun();
    return cost_;
  }

 private:
  void EndRun() {
    cost_ += run_ * run_;
    run_ = 0;
  }

  std::uint64_t run_ = 0;
  std::uint64_t cost_ = 0;
};

}  // namespace

std::uint64_t WordWrapCost(std::u16string_view paragraph) {
  RunCost cost;
  for (char16_t c : paragraph) cost.Add(c);
  return cost.Finish();
}

namespace {

// The largest cost among the paragraphs of `text`, whose characters are
// UTF-16 units once `to_utf16` maps them and which `ends_paragraph` splits.
template <class Char, class ToUtf16, class EndsParagraph>
std::uint64_t LargestCost(std::basic_string_view<Char> text, ToUtf16 to_utf16,
                          EndsParagraph ends_paragraph) {
  std::uint64_t largest = 0;
  RunCost cost;
  for (Char c : text) {
    const char16_t unit = to_utf16(c);
    if (ends_paragraph(unit)) {
      const std::uint64_t paragraph = cost.Finish();
      if (paragraph > largest) largest = paragraph;
      cost = RunCost();
    } else {
      cost.Add(unit);
    }
  }
  const std::uint64_t last = cost.Finish();
  return last > largest ? last : largest;
}

}  // namespace

std::uint64_t LargestWordWrapCost(std::string_view text) {
  // The units only serve to find spaces, tabs and line breaks, which are the
  // same bytes in Windows-1252.
  return LargestCost(
      text, [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); },
      [](char16_t c) { return c == u'\r' || c == u'\n'; });
}

std::uint64_t LargestWordWrapCost(std::u16string_view text) {
  return LargestCost(
      text, [](char16_t c) { return c; },
      [](char16_t c) {
        return c == u'\r' || c == u'\n' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1';
      });
}

}  // namespace platform
