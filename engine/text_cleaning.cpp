// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/text_cleaning.h"

#include <algorithm>
#include <array>

#include "engine/code_table.h"

namespace coding {
namespace {

constexpr std::array<std::string_view, 256> kReplacements = [] {
  std::array<std::string_view, 256> words{};
  constexpr std::array<std::string_view, 10> kDigits = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                        "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
  for (unsigned d = 0; d < 10; ++d) words['0' + d] = kDigits[d];
  words[0xC4] = words[0xE4] = "AE";  // Ä ä
  words[0xD6] = words[0xF6] = "OE";  // Ö ö
  words[0xDC] = words[0xFC] = "UE";  // Ü ü
  words[0xDF] = "SZ";                // ß
  return words;
}();

// The rule the cleaning applies to a character at its place; everything the
// cleaning does to a character follows from this table.
constexpr std::array<CleanRule, 256> kRules = [] {
  std::array<CleanRule, 256> rules{};
  for (unsigned b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const char upper = UpperCase(c);
    if (InReducedAlphabet(upper)) {
      rules[b] = upper == c ? CleanRule::kUnchanged : CleanRule::kCapitalLetter;
    } else if (c >= '0' && c <= '9') {
      rules[b] = CleanRule::kDigitWrittenOut;
    } else if (!kReplacements[b].empty()) {
      rules[b] = CleanRule::kUmlautOrSharpS;
    } else {
      rules[b] = c == '\r' || c == '\n' ? CleanRule::kLineBreakRemoved : CleanRule::kRemoved;
    }
  }
  return rules;
}();

constexpr bool WritesOut(CleanRule rule) {
  return rule == CleanRule::kDigitWrittenOut || rule == CleanRule::kUmlautOrSharpS;
}

// Writes the character at `p` out as its word; returns the word's length.
std::size_t WriteOut(std::string& text, std::size_t p) {
  const std::string_view word = kReplacements[static_cast<unsigned char>(text[p])];
  text.replace(p, 1, word);
  return word.size();
}

// What one input character does to the working text's length once its step
// (or its share of a step) has run: removed -1, replaced +word-1, kept 0.
constexpr std::int64_t LengthChange(char c) {
  const char upper = UpperCase(c);
  if (InReducedAlphabet(upper)) return 0;
  const std::string_view word = kReplacements[static_cast<unsigned char>(upper)];
  return word.empty() ? -1 : static_cast<std::int64_t>(word.size()) - 1;
}

}  // namespace

CleanRule CleaningRule(char c) { return kRules[static_cast<unsigned char>(c)]; }

std::string CleanText(std::string_view input, CleanProgress progress) {
  std::string text(input);
  if (text.empty()) {
    progress(CleanStep{text, 0, 0, 0, 0});
    return text;
  }

  std::size_t p = 0;  // 0-based current position
  for (;;) {
    const std::size_t offset = p;
    std::size_t removed = 1;  // the character at p is always rewritten
    std::size_t inserted = 1;
    const CleanRule first = CleaningRule(text[p]);
    CleanRule second = CleanRule::kNone;
    switch (first) {
      case CleanRule::kUnchanged: ++p; break;
      case CleanRule::kCapitalLetter:
        text[p] = UpperCase(text[p]);
        ++p;
        break;
      case CleanRule::kDigitWrittenOut:
      case CleanRule::kUmlautOrSharpS:
        inserted = WriteOut(text, p);
        p += inserted;
        break;
      case CleanRule::kRemoved:
      case CleanRule::kLineBreakRemoved:
        text.erase(p, 1);
        inserted = 0;
        // A character that moves up into the place and is written out is
        // written out in the same step, which so consumes two characters of
        // the previous text; the next step looks at the word's last letter
        // again.
        if (p < text.size() && WritesOut(CleaningRule(text[p]))) {
          second = CleaningRule(text[p]);
          removed = 2;
          inserted = WriteOut(text, p);
          p += inserted - 1;
        }
        break;
      case CleanRule::kNone: break;  // no character's rule
    }

    const auto length = static_cast<std::uint32_t>(text.size());
    progress(CleanStep{text, length, static_cast<std::uint32_t>(offset),
                       static_cast<std::uint32_t>(removed), static_cast<std::uint32_t>(inserted),
                       first, second});
    if (p >= text.size()) return text;
  }
}

std::uint64_t LargestWorkingLength(std::string_view input) {
  // Every report's length is the input length plus the changes of the input
  // characters consumed so far. The one prefix that is never reported (a
  // removal whose moved-up character is replaced in the same step) is shorter
  // than the report that follows it, so the largest prefix sum after at least
  // one character is the largest reported length.
  const auto start = static_cast<std::int64_t>(input.size());
  std::int64_t length = start;
  std::int64_t largest = 0;
  for (const char c : input) {
    length += LengthChange(c);
    largest = std::max(largest, length);
  }
  return static_cast<std::uint64_t>(largest);
}

bool FitsCleaningLimit(std::string_view input) {
  return input.size() <= kMaxTextLength && LargestWorkingLength(input) <= kMaxTextLength;
}

}  // namespace coding
