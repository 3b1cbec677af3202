// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/memo_text.h"

#include <cassert>
#include <utility>

namespace platform {

MemoText::MemoText(std::function<std::string()> read_widget)
    : read_widget_(std::move(read_widget)) {}

const std::string& MemoText::Text() const {
  if (user_edited_) {
    text_ = read_widget_();
    user_edited_ = false;
  }
  return text_;
}

bool MemoText::Set(std::string_view text) {
  if (text == Text()) return false;
  text_.assign(text);
  return true;
}

bool MemoText::Apply(std::string_view text, const TextChange& change) {
  Text();  // a user's edit first, so that the change applies to what the user left
  const std::size_t removed =
      change.Removed == TextChange::kRest ? text_.size() - change.Offset : change.Removed;
  const std::string_view inserted = text.substr(change.Offset, change.Inserted);
  if (removed == change.Inserted && text_.compare(change.Offset, removed, inserted) == 0) {
    return false;
  }
  text_.replace(change.Offset, removed, inserted);
  // A wrong change would silently desynchronise the memo from the caller's
  // text. Only the changed stretch is compared: a full comparison per step
  // would make a long command quadratic in debug and sanitizer builds.
  assert(text_.size() == text.size());
  assert(std::string_view(text_).substr(change.Offset, change.Inserted) == inserted);
  return true;
}

}  // namespace platform
