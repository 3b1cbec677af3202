// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a memo keeps per paragraph of its Qt document, brought up to date
// with every change, whoever made it (the program, typing, a paste, undo):
//  - each paragraph's word-wrap cost (memo_wrap.h) and how many paragraphs
//    are over the budget, so that the wrap mode follows the text at a cost
//    in proportion to the paragraphs a change touched, never to the whole
//    text;
//  - a layout cache for long paragraphs. Qt's plain-text layout keeps no
//    shaped glyphs: every paint of a paragraph, and every blink of the
//    caret in it (which asks where the caret is), splits the whole paragraph
//    into script items and shapes them again. For a paragraph of hundreds of
//    thousands of characters that keeps a core busy while the user does
//    nothing; with the cache, only an edit of the paragraph lays it out again.
#pragma once

#include <cstddef>

class QTextDocument;

namespace platform {

// Paragraphs from this length on keep their layout cached. Shorter ones are
// shaped again in well under a millisecond; the cache costs about 25 bytes
// per character.
inline constexpr int kCachedParagraphLength = 4096;

class MemoParagraphs {
 public:
  // Watches `document`, which must outlive this object's use; call Update
  // from its contentsChange signal.
  explicit MemoParagraphs(QTextDocument& document);
  ~MemoParagraphs();
  MemoParagraphs(const MemoParagraphs&) = delete;
  MemoParagraphs& operator=(const MemoParagraphs&) = delete;

  // The characters [position, position + added) of the document are new:
  // brings the paragraphs they touch up to date. Paragraphs that a change
  // removed have already left the count.
  void Update(int position, int added);

  // True while some paragraph costs more than the budget to word-wrap.
  bool AnyOverBudget() const { return over_budget_ > 0; }

 private:
  class Paragraph;

  QTextDocument& document_;
  std::size_t over_budget_ = 0;
};

}  // namespace platform
