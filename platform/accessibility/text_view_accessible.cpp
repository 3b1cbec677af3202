// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/text_view_accessible.h"

#include <QTextCursor>
#include <algorithm>

#include "platform/controls/text_view.h"

namespace platform {

TextViewAccessible::TextViewAccessible(TTextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

TTextView* TextViewAccessible::View() const { return static_cast<TTextView*>(widget()); }

QString TextViewAccessible::text(QAccessible::Text type) const {
  // The value is the whole text, fetched through the offset overload below; other kinds, such as
  // the name, stay with the widget's defaults.
  if (type == QAccessible::Value) return text(0, characterCount());
  return QAccessibleWidget::text(type);
}

QAccessible::State TextViewAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The role is EditableText, so this flag is what tells a reader that the text cannot be changed.
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast picks the text interface's own base address, which is what Qt expects behind the void
  // pointer.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void TextViewAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = 0;
  *end_offset = 0;
  const QTextCursor cursor = View()->textCursor();
  // There is at most one selection, number 0. For another number, or with nothing selected, both
  // offsets stay 0.
  if (selection_index != 0 || !cursor.hasSelection()) return;
  *start_offset = static_cast<int>(View()->TextOffset(cursor.selectionStart()));
  *end_offset = static_cast<int>(View()->TextOffset(cursor.selectionEnd()));
}

int TextViewAccessible::selectionCount() const {
  return View()->textCursor().hasSelection() ? 1 : 0;
}

void TextViewAccessible::addSelection(int start_offset, int end_offset) {
  // The view has a single selection, so adding one replaces what was selected.
  setSelection(0, start_offset, end_offset);
}

void TextViewAccessible::removeSelection(int selection_index) {
  if (selection_index != 0) return;
  QTextCursor cursor = View()->textCursor();
  // textCursor() returns a copy, so the change shows only once it is set back. The caret stays
  // where it was.
  cursor.clearSelection();
  View()->setTextCursor(cursor);
}

void TextViewAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index != 0) return;
  QTextCursor cursor = View()->textCursor();
  // The first call moves anchor and caret together, the second only the caret, so start 5 and end
  // 2 select characters 2 to 5 with the caret at 2. Negative offsets become 0 before the cast,
  // which would otherwise turn -1 into a huge unsigned number.
  cursor.setPosition(View()->DocumentPosition(static_cast<std::size_t>(std::max(0, start_offset))));
  cursor.setPosition(View()->DocumentPosition(static_cast<std::size_t>(std::max(0, end_offset))),
                     QTextCursor::KeepAnchor);
  View()->setTextCursor(cursor);
}

int TextViewAccessible::cursorPosition() const {
  return static_cast<int>(View()->TextOffset(View()->textCursor().position()));
}

void TextViewAccessible::setCursorPosition(int position) {
  QTextCursor cursor = View()->textCursor();
  // Moving without KeepAnchor also drops an existing selection.
  cursor.setPosition(View()->DocumentPosition(static_cast<std::size_t>(std::max(0, position))));
  View()->setTextCursor(cursor);
}

QString TextViewAccessible::text(int start_offset, int end_offset) const {
  return View()->TextBetween(static_cast<std::size_t>(std::max(0, start_offset)),
                             static_cast<std::size_t>(std::max(0, end_offset)));
}

int TextViewAccessible::characterCount() const { return static_cast<int>(View()->Text().size()); }

QRect TextViewAccessible::characterRect(int offset) const {
  // A separate cursor on the document, so that asking for a place does not move the view's caret.
  QTextCursor cursor(View()->document());
  cursor.setPosition(View()->DocumentPosition(static_cast<std::size_t>(std::max(0, offset))));
  QRect rect = View()->cursorRect(cursor);
  // The caret's rectangle says nothing about the character's width, so the font's average stands
  // in; the result is approximate in a proportional font.
  rect.setWidth(View()->fontMetrics().averageCharWidth());
  return QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = View()->viewport()->mapFromGlobal(point);
  // Runs the mapping backwards: screen to viewport, viewport to document position, document
  // position to text offset.
  return static_cast<int>(View()->TextOffset(View()->cursorForPosition(local).position()));
}

void TextViewAccessible::scrollToSubstring(int start_index, int /*end_index*/) {
  // ensureCursorVisible() scrolls to the caret, so the caret has to move first; this also clears
  // the selection. Only the start is brought into view.
  setCursorPosition(start_index);
  View()->ensureCursorVisible();
}

QString TextViewAccessible::attributes(int offset, int* start_offset, int* end_offset) const {
  *start_offset = offset;
  *end_offset = offset;
  // No formatting is reported: the attribute string is empty and the range starts and ends at the
  // offset asked for.
  return {};
}

}  // namespace platform
