// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a memo as the program sees it, apart from the widget that shows
// it: Windows-1252 with CR LF between lines. The program's writes land here
// at once and reach the widget later (see pending_updates.h); the user's
// edits land in the widget and are read back only when the program next asks
// for the text, so that typing costs nothing here. Plain C++ without Qt, so
// that these rules are tested on their own.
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
  std::function<std::string()> read_widget_;
  mutable std::string text_;
  mutable bool user_edited_ = false;
};

}  // namespace platform
