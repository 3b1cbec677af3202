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
// A long text that the program writes and whose line breaks are plain
// (memo_lines.h) is held line by line: one document paragraph per line of
// the picture, so that Qt lays out only the lines that are seen. The picture
// is the same as of the whole paragraph. The memo takes the text as one
// paragraph again before anything could work on the document's paragraphs
// or places: the focus, a key, a click, a scroll, a drag or drop, a paste,
// the context menu, the input method, a change of width or font; a text the
// program writes while the memo has the focus is not held line by line at
// all. While an accessibility client
// (a screen reader, Windows' UI Automation) is active, and as soon as one
// appears, the memo holds the text whole: Qt's accessible text is the
// document's.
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
#include "platform/text/view_lines.h"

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

  // True while the document holds the text line by line.
  bool HoldsLines() const { return !lines_.empty(); }
  // Whether the memo may hold a text line by line (it may from the start);
  // one that may not lays every text out as Qt does, which the tests and
  // the benchmarks compare it with.
  void AllowHeldLines(bool allowed);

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
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // A copy or a drag gives the selected characters of the text, with none of
  // the breaks between held lines.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  class ClientWatch;

  void OnContentsChange(int position, int added);
  // Holds the text as one paragraph again, now or, from inside a write,
  // with the write made again.
  void TakeTextWhole();
  // The characters in a line of the memo's picture at its present width, or
  // 0 when it is not shown yet.
  std::size_t LineColumns() const;
  // Holds the text as one paragraph again, the view where it was; nothing
  // when it is so already.
  void JoinLines();
  // The document's paragraphs for the text broken into `lines`: one per
  // line, but for the lines down to the top of the view (see memo.cpp); none
  // when that is all of them.
  std::vector<ViewLine> HeldParagraphs(const std::vector<ViewLine>& lines) const;
  // Before user input: the program's pending write in the widget, and the
  // text whole.
  void SyncWhole();
  // The offset in Text() of a place in the document held line by line.
  std::size_t TextOffset(int position) const;
  void FollowWrapRule();
  // True, after asking for OnPasteTooLong, when inserting `pasted` in place
  // of `replaced` characters would lengthen the text past the paste limit.
  bool DeclinesPaste(QStringView pasted, std::size_t replaced);

  // A length no text reaches: no paste limit, or a count without a bound.
  static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

  MemoText text_;
  MemoParagraphs paragraphs_;
  // The parts of the text the document holds as its paragraphs, while it
  // holds it line by line; empty while it holds the text as it stands.
  std::vector<ViewLine> lines_;
  bool lines_allowed_ = true;
  std::vector<std::unique_ptr<TMenuItem>> menu_items_;
  std::size_t paste_limit_ = kUnbounded;
  bool syncing_ = false;
  bool drop_checked_ = false;
};

}  // namespace platform
