// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/text_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// Characters measured together for the width of one.
constexpr int kAdvanceSample = 100;

// The sign a character shows as when it has no width of its own.
char16_t Visible(char16_t c) {
  if (c == u'\t') return u'\u00BB';                            // »
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return u'\u00B7';  // ·
  if (c == u'\u00AD') return u'-';                             // soft hyphen
  return c;
}

// The document's text: every line of `text`, each followed by '\n' but the last.
QString DocumentText(std::string_view text, const std::vector<ViewLine>& lines) {
  const QString whole = ToQString(text);
  QString shown;
  shown.reserve(whole.size() + static_cast<qsizetype>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) shown += u'\n';
    shown += QStringView(whole).mid(static_cast<qsizetype>(lines[i].Start),
                                    static_cast<qsizetype>(lines[i].Length));
  }
  for (QChar& c : shown) {
    if (c != u'\n') c = QChar(Visible(c.unicode()));
  }
  return shown;
}

}  // namespace

TTextView::TTextView(QWidget* parent) : TControl(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  // Every line is a paragraph of its own that fits the width; Qt's wrapping
  // only lets the spaces at a line's end hang there instead of widening the
  // document (with NoWrap they count, and the view could scroll sideways).
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  document()->setUndoRedoEnabled(false);
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
}

void TTextView::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ScheduleSync();
}

void TTextView::SetMark(std::size_t start, std::size_t length, const QColor& color) {
  mark_ = {true, start, length, color};
  scroll_to_mark_ = true;
  ScheduleSync();
}

void TTextView::ClearMark() {
  mark_ = {};
  scroll_to_mark_ = true;
  ScheduleSync();
}

std::size_t TTextView::Columns() const {
  // The advance of a character within a line, as the layout adds them up:
  // where the font engine rounds each advance to whole pixels (Windows'
  // GDI), one character alone may measure a fraction less.
  const double advance =
      QFontMetricsF(font()).horizontalAdvance(QString(kAdvanceSample, u'0')) / kAdvanceSample;
  const double room = viewport()->width() - 2 * document()->documentMargin() - cursorWidth();
  return static_cast<std::size_t>(std::max(1.0, std::floor(room / advance)));
}

void TTextView::Sync() {
  columns_ = Columns();
  lines_ = BreakIntoLines(text_, columns_);
  ShowDocumentText(DocumentText(text_, lines_));
  ShowMark();
  viewport()->update();
}

void TTextView::ShowDocumentText(const QString& shown) {
  const qsizetype old_length = shown_.size();
  const qsizetype new_length = shown.size();
  const qsizetype shorter = std::min(old_length, new_length);
  const QChar* old_text = shown_.constData();
  const QChar* new_text = shown.constData();
  const qsizetype prefix = std::mismatch(old_text, old_text + shorter, new_text).first - old_text;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix &&
         old_text[old_length - 1 - suffix] == new_text[new_length - 1 - suffix]) {
    ++suffix;
  }
  if (prefix == old_length && prefix == new_length) return;
  if (prefix == 0 && suffix == 0) {
    setPlainText(shown);
  } else {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(old_length - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(shown.mid(prefix, new_length - suffix - prefix));
  }
  shown_ = shown;
}

int TTextView::DocumentPosition(std::size_t offset) const {
  if (lines_.empty()) return 0;  // before the first sync
  const auto after =
      std::upper_bound(lines_.begin(), lines_.end(), offset,
                       [](std::size_t value, const ViewLine& line) { return value < line.Start; });
  const std::size_t index =
      after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin()) - 1;
  const ViewLine& line = lines_[index];
  const std::size_t within = std::min(offset - std::min(offset, line.Start), line.Length);
  return document()->findBlockByNumber(static_cast<int>(index)).position() +
         static_cast<int>(within);
}

std::size_t TTextView::TextOffset(int position) const {
  if (lines_.empty()) return 0;
  const QTextBlock block = document()->findBlock(position);
  const auto index = static_cast<std::size_t>(std::max(0, block.blockNumber()));
  if (index >= lines_.size()) return text_.size();
  const ViewLine& line = lines_[index];
  const auto within = static_cast<std::size_t>(std::max(0, position - block.position()));
  return std::min(line.Start + std::min(within, line.Length), text_.size());
}

QString TTextView::TextBetween(std::size_t start, std::size_t end) const {
  start = std::min(start, text_.size());
  end = std::clamp(end, start, text_.size());
  return ToQString(std::string_view(text_).substr(start, end - start));
}

// The characters between the selection's ends in the text, with the text's
// own line breaks and none of the view's.
QMimeData* TTextView::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* copy = new QMimeData;
  copy->setText(
      TextBetween(TextOffset(cursor.selectionStart()), TextOffset(cursor.selectionEnd())));
  return copy;
}

void TTextView::ShowMark() {
  QList<QTextEdit::ExtraSelection> selections;
  if (mark_.set && mark_.length > 0) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document());
    selection.cursor.setPosition(DocumentPosition(mark_.start));
    selection.cursor.setPosition(DocumentPosition(mark_.start + mark_.length),
                                 QTextCursor::KeepAnchor);
    selection.format.setBackground(mark_.color);
    selection.format.setForeground(palette().color(QPalette::Base));
    selections.push_back(selection);
  }
  setExtraSelections(selections);
  if (!scroll_to_mark_) return;
  scroll_to_mark_ = false;
  if (!mark_.set) {
    verticalScrollBar()->setValue(0);
    return;
  }
  // Each line is a block of one line, and the scroll bar counts lines.
  const int line = document()->findBlock(DocumentPosition(mark_.start)).blockNumber();
  const int first = verticalScrollBar()->value();
  const int visible = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
  if (line < first || line >= first + visible) verticalScrollBar()->setValue(line - visible / 2);
}

void TTextView::changeEvent(QEvent* event) {
  TControl::changeEvent(event);
  if (event->type() == QEvent::FontChange) ScheduleSync();
}

void TTextView::resizeEvent(QResizeEvent* event) {
  TControl::resizeEvent(event);
  if (Columns() != columns_) {
    scroll_to_mark_ = mark_.set;
    ScheduleSync();
  }
}

void TTextView::paintEvent(QPaintEvent* event) {
  TControl::paintEvent(event);
  if (!mark_.set || mark_.length > 0) return;
  QTextCursor place(document());
  place.setPosition(DocumentPosition(mark_.start));
  const QRect rect = cursorRect(place);
  QPainter painter(viewport());
  painter.fillRect(QRect(rect.left() - 1, rect.top(), 3, rect.height()), mark_.color);
}

}  // namespace platform
