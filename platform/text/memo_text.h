// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a memo as the program sees it, apart from the widget that shows
// it: Windows-1252 with CR LF between lines. The program's writes land here
// at once and reach the widget later (see pending_updates.h); the user's
// edits land in the widget and are read back only when the program next asks
// for the text, so that typing costs nothing here. Plain C++ without Qt, so
// that these rules are tested on their own.
//
// A command reports every step as a change (cleaning replaces characters
// from the start to the end, coding appends), and the widget shows only the
// end. Splicing each change into one string would move the whole rest of
// the text every step; the text is therefore held split where the last
// change ended: the part before it, and the rest of the previous text after
// it. A change further on moves only the characters between the two places
// from the rest to the part before; the text is joined once, when it is next
// read.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// An edit of a text: at the 0-based Offset, Removed characters gave way to
// the Inserted characters that stand at [Offset, Offset + Inserted) of the
// new text. Removed may be kRest: whatever stood from Offset to the end.
struct TextChange {
  static constexpr std::size_t kRest = std::string_view::npos;

  std::size_t Offset;
  std::size_t Removed;
  std::size_t Inserted;
};

class MemoText {
 public:
  // `read_widget` gives the widget's whole text in the program's form.
  explicit MemoText(std::function<std::string()> read_widget);

  // The whole text; read back from the widget first when the user edited it
  // since the last read.
  const std::string& Text() const;
  // Text().size(), without joining a split text.
  std::size_t Length() const;
  // Replaces the whole text; false when it was equal already, so that the
  // widget needs no update.
  bool Set(std::string_view text);
  // Sets the text to `text`, which differs from the current text only by
  // `change`; costs time in proportion to the change, not to the text.
  // False when the text stays as it was.
  bool Apply(std::string_view text, const TextChange& change);

  // The user edited the widget: the next Text() reads it back.
  void UserEdited() { user_edited_ = true; }

 private:
  // The characters of the rest still to come after text_.
  std::size_t RestLength() const { return rest_.size() - rest_start_; }
  // Makes `offset` the place where text_ ends and the rest begins.
  void SplitAt(std::size_t offset);
  // One string again: the rest appended to text_.
  void Join() const;

  std::function<std::string()> read_widget_;
  // The text before the split, or the whole text when rest_ is empty.
  mutable std::string text_;
  // The text after the split: rest_[rest_start_, rest_.size()).
  mutable std::string rest_;
  mutable std::size_t rest_start_ = 0;
  mutable bool user_edited_ = false;
};

}  // namespace platform
