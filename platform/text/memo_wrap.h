// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// How a memo wraps its lines, decided from its text after every change.
//
// Word wrap is what a memo shows, but Qt pays for it in a way that grows with
// the square of a long run without a break: to place each line inside such a
// run, Qt's layout reads on to the end of the run (and through the run after
// it) before it falls back to breaking anywhere. A paragraph of one 65,534-
// character run takes a tenth of a second or more to lay out that way, every
// time it is laid out again (each keystroke in it), against a few
// milliseconds when breaking anywhere. Such a run is broken at the memo's edge
// in either mode; breaking anywhere only differs in that it also splits words
// at the edge instead of moving them to the next line.
//
// The rule: a memo wraps at word boundaries while every paragraph's word-wrap
// cost stays within a budget, and breaks anywhere while one does not. A
// paragraph's cost is the sum of the squared lengths of its runs, a run being
// the characters between two spaces, tabs or line separators: Qt's extra work
// for the paragraph is about proportional to that sum (at most about three
// times that of a single run of the same sum). The budget is the cost of one
// run of 10,000 characters, which Qt word-wraps in a few milliseconds (about
// 15 ms when such runs follow each other). Qt also breaks at other places
// (after a hyphen or a slash, between ideographs), which this rule does not
// count: it may choose breaking anywhere where word wrap would have been
// cheap, never the other way round.
//
// In a text of words and one long run, the whole memo therefore shows one
// picture: word wrap while the run is shorter than about 10,000 characters
// (the run starts on a line of its own and is broken at the edge), breaking
// anywhere as soon as it is longer (every line is filled to the edge, words
// included). Qt offers the wrap mode only for the whole document.
//
// Plain C++ without Qt, so that the rule is tested on its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The longest run whose paragraph a memo still word-wraps; its square is the
// budget of WordWrapAffordable.
inline constexpr std::uint64_t kLongestWordWrappedRun = 10000;

// The word-wrap cost of one paragraph of a text document (UTF-16, without
// its paragraph separator; a U+2028 inside it ends a run).
std::uint64_t WordWrapCost(std::u16string_view paragraph);

// The largest word-wrap cost among the paragraphs of `text` (Windows-1252;
// CR, LF and CR LF each end a paragraph, as setPlainText breaks them).
std::uint64_t LargestWordWrapCost(std::string_view text);

// The largest word-wrap cost among the paragraphs that `text` (UTF-16) makes
// when it is pasted: CR LF, CR, LF, U+2029 and the frame marks U+FDD0 and
// U+FDD1 end a paragraph, as a text document's insertion breaks them.
std::uint64_t LargestWordWrapCost(std::u16string_view text);

// True when a paragraph of this cost is word-wrapped.
constexpr bool WordWrapAffordable(std::uint64_t cost) {
  return cost <= kLongestWordWrappedRun * kLongestWordWrappedRun;
}

}  // namespace platform
