// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TMemo: a multi-line text box over QPlainTextEdit. Its text is Windows-1252
// with CR LF between lines, as the program reads and writes it (memo_text.h
// keeps it). Values the program writes are stored at once and reach the Qt
// widget before the next paint (see pending_updates.h). Alt with a letter or
// digit is a mnemonic and never types into the memo.
//
// It stays responsive whatever it holds: the wrap mode follows the text
// after every change (memo_wrap.h), long paragraphs keep their layout
// (memo_paragraphs.h), and a paste may be bounded (SetPasteLimit).
//
// Its context menu is Qt's standard one, in German, to which the program may
// append entries of its own (AddMenuItem).
#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/pending_updates.h"
#include "platform/controls/popup_menu.h"
#include "platform/text/memo_paragraphs.h"
#include "platform/text/memo_text.h"

namespace platform {

class TMemo : public TControl<QPlainTextEdit>, public Deferred {
 public:
  explicit TMemo(QWidget* parent);
  ~TMemo() override;

  // The whole text, lines joined by CR LF; a no-break space stays one.
  const std::string& Text() const { return text_.Text(); }
  // Replaces the whole text; does nothing when it is equal already.
  void SetText(std::string_view text);
  // Sets the text to `text`, which differs from the current text only by
  // `change`; costs time in proportion to the change, not to the text.
  void SetText(std::string_view text, const TextChange& change);
  void Clear();
  // Selects the characters [start, start + length) of Text() (a line break
  // CR LF counts two there), as the user would mark them.
  void SelectText(std::size_t start, std::size_t length);
  // The memo's lines at start (joined by CR LF).
  void SetLines(const std::vector<std::string>& lines);

  // A paste or drop that would leave the text longer than `length`
  // characters (counted as Text() counts them) is declined: the memo stays
  // exactly as it was, and OnPasteTooLong runs once the event loop is back.
  // A paste that does not lengthen the text is never declined. The program's
  // own writes and typing are not bounded. No bound until set.
  void SetPasteLimit(std::size_t length) { paste_limit_ = length; }
  std::function<void()> OnPasteTooLong;

  // Appends an entry of the program's own to the context menu, below Qt's
  // standard entries and a separator; the memo owns it.
  TMenuItem& AddMenuItem(std::string_view caption);
  // Runs just before the context menu opens, so that the program can enable
  // or disable its entries; a failure is shown and the menu stays shut.
  std::function<void()> OnContextPopup;

  void Sync() override;

 protected:
  // Input that may edit the text first brings the widget up to date, so it
  // applies to the text the program wrote last.
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  // Every paste (Ctrl+V, Shift+Insert, the context menu) and every drop
  // comes through here.
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OnContentsChange(int position, int added);
  void FollowWrapRule();
  // True, after asking for OnPasteTooLong, when inserting `pasted` in place
  // of `replaced` characters would lengthen the text past the paste limit.
  bool DeclinesPaste(QStringView pasted, std::size_t replaced);

  // A length no text reaches: no paste limit, or a count without a bound.
  static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

  MemoText text_;
  MemoParagraphs paragraphs_;
  std::vector<std::unique_ptr<TMenuItem>> menu_items_;
  std::size_t paste_limit_ = kUnbounded;
  bool syncing_ = false;
  bool drop_checked_ = false;
};

}  // namespace platform
