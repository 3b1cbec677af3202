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
    rest_.clear();
    rest_start_ = 0;
    user_edited_ = false;
  }
  Join();
  return text_;
}

std::size_t MemoText::Length() const {
  if (user_edited_) return Text().size();
  return text_.size() + RestLength();
}

void MemoText::Join() const {
  if (rest_.empty()) return;
  text_.append(rest_, rest_start_);
  // Released, not kept: the rest is as long as the text.
  std::string().swap(rest_);
  rest_start_ = 0;
}

void MemoText::SplitAt(std::size_t offset) {
  if (offset < text_.size()) {
    // Backwards: the rest from `offset` on is taken anew. A command's
    // changes run forwards, so this happens once per pass over the text.
    Join();
    rest_.assign(text_, offset);
    rest_start_ = 0;
    text_.resize(offset);
    return;
  }
  const std::size_t forward = offset - text_.size();
  text_.append(rest_, rest_start_, forward);
  rest_start_ += forward;
}

bool MemoText::Set(std::string_view text) {
  if (text.size() == Length() && text == Text()) return false;
  rest_.clear();
  rest_start_ = 0;
  text_.assign(text);
  return true;
}

bool MemoText::Apply(std::string_view text, const TextChange& change) {
  if (user_edited_)
    Text();  // a user's edit first, so that the change applies to what the user left
  const std::size_t length = Length();
  const std::size_t removed =
      change.Removed == TextChange::kRest ? length - change.Offset : change.Removed;
  const std::string_view inserted = text.substr(change.Offset, change.Inserted);
  SplitAt(change.Offset);
  if (removed == change.Inserted &&
      std::string_view(rest_).substr(rest_start_, removed) == inserted) {
    return false;
  }
  rest_start_ += removed;
  text_.append(inserted);
  // A wrong change would silently desynchronise the memo from the caller's
  // text. Only the changed stretch is compared: a full comparison per step
  // would make a long command quadratic in debug and sanitizer builds.
  assert(Length() == text.size());
  assert(std::string_view(text_).substr(change.Offset, change.Inserted) == inserted);
  return true;
}

}  // namespace platform
