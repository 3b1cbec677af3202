// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TTextView: a read-only view of a text over QPlainTextEdit with one stretch
// of it marked and kept in view, as a replay of a command's steps shows the
// text with the step's change. Its text is Windows-1252 with CR LF, CR or LF
// between paragraphs; text and mark are stored at once and reach the widget
// before the next paint.
//
// The view breaks the text into lines itself (text/view_lines.h), each a
// paragraph of its document, so that a change costs the lines it touches
// and not the whole text; for that its font must have equally wide
// characters (Courier New). A character with no width of its own shows as
// a sign of one character: a tab as », another control character as ·, a
// soft hyphen as -. A copy and a screen reader get the text itself, without
// the view's line breaks and with every character as it is.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/view_lines.h"

namespace platform {

class TTextView : public TControl<QPlainTextEdit>, public Deferred {
 public:
  explicit TTextView(QWidget* parent);

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  // Marks the characters [start, start + length) with the background
  // `color`, their letters in the view's own background colour; a mark of
  // length 0 is a bar in `color` just before the character at `start`.
  // Scrolls the mark into the middle of the view unless it is in view.
  void SetMark(std::size_t start, std::size_t length, const QColor& color);
  // No mark; the view shows the text's beginning.
  void ClearMark();

  void Sync() override;

  // Between the text's character offsets and the document's positions.
  int DocumentPosition(std::size_t offset) const;
  std::size_t TextOffset(int position) const;
  // The text's characters [start, end) as Qt text.
  QString TextBetween(std::size_t start, std::size_t end) const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Mark {
    bool set = false;
    std::size_t start = 0;
    std::size_t length = 0;
    QColor color;
  };

  // Characters per line at the view's present width and font.
  std::size_t Columns() const;
  // Brings the document to `shown`, replacing only what differs.
  void ShowDocumentText(const QString& shown);
  void ShowMark();

  std::string text_;
  Mark mark_;
  bool scroll_to_mark_ = false;
  std::size_t columns_ = 0;
  std::vector<ViewLine> lines_;
  QString shown_;  // the document's text: the lines joined by '\n'
};

}  // namespace platform
