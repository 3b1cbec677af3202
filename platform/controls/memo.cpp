// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/memo.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/controls/handler_guard.h"
#include "platform/text/memo_wrap.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

bool IsAltMnemonic(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier))
    return false;
  const QString text = key.text();
  return text.size() == 1 && text.front().isLetterOrNumber();
}

QTextOption::WrapMode WrapMode(bool word_wrap_affordable) {
  return word_wrap_affordable ? QTextOption::WrapAtWordBoundaryOrAnywhere
                              : QTextOption::WrapAnywhere;
}

}  // namespace

TMemo::TMemo(QWidget* parent)
    : TControl(parent),
      text_([this] { return FromDocumentText(document()->toRawText()); }),
      paragraphs_(*document()) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Left to right, as the program's text runs, instead of Qt's choice per
  // paragraph: that choice looks for the paragraph's first letter with a
  // direction on every paint and every caret blink, and a paragraph of
  // digits (the code string in block form) has none, so each look read the
  // whole paragraph.
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  // Qt signals a change before it lays the change out.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) { OnContentsChange(position, added); });
}

TMemo::~TMemo() = default;

TMenuItem& TMemo::AddMenuItem(std::string_view caption) {
  auto* action = new QAction(ToQString(caption), this);
  menu_items_.push_back(std::make_unique<TMenuItem>(*action));
  return *menu_items_.back();
}

void TMemo::SetText(std::string_view text) {
  if (text_.Set(text)) ScheduleSync();
}

void TMemo::SetText(std::string_view text, const TextChange& change) {
  if (text_.Apply(text, change)) ScheduleSync();
}

void TMemo::Clear() { SetText(std::string_view()); }

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  SetText(text);
}

void TMemo::SelectText(std::size_t start, std::size_t length) {
  SyncIfScheduled();
  // The document holds one character for each CR LF.
  const std::string& text = text_.Text();
  auto position = [&](std::size_t offset) {
    offset = std::min(offset, text.size());
    const auto breaks =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    return static_cast<int>(offset) - static_cast<int>(breaks);
  };
  QTextCursor cursor = textCursor();
  cursor.setPosition(position(start));
  cursor.setPosition(position(start + length), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TMemo::Sync() {
  const std::string& text = text_.Text();
  // The wrap rule decided from the whole text, before setPlainText lays it
  // out, so that it is laid out once, in its mode. The paragraphs that the
  // change brings (OnContentsChange) would come to the same decision; it is
  // not taken again.
  const QTextOption::WrapMode mode = WrapMode(WordWrapAffordable(LargestWordWrapCost(text)));
  syncing_ = true;
  if (wordWrapMode() != mode) {
    // Empty first, so that the old text is not laid out again in the new mode.
    document()->clear();
    setWordWrapMode(mode);
  }
  // setPlainText also drops the undo history, which would otherwise grow with
  // every program write.
  setPlainText(ToQString(text));
  syncing_ = false;
}

bool TMemo::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      // Alt with a letter or digit is a mnemonic, never text: when no
      // enabled button took it, the memo must not type the letter either.
      if (IsAltMnemonic(*static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
      }
      SyncIfScheduled();
      break;
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: SyncIfScheduled(); break;
    default: break;
  }
  return TControl::event(e);
}

void TMemo::changeEvent(QEvent* e) {
  TControl::changeEvent(e);
  if (e->type() != QEvent::FontChange) return;
  // The widget has handed its font to the document. Laid out without
  // shaping where the script needs none: the program's text is Windows-1252
  // in a font without kerning or ligatures (Courier New), so every glyph
  // stands where shaping would put it, and the layout of a long paragraph
  // (the code string) takes about half the time. Scripts that need shaping
  // are shaped all the same.
  QFont laid_out = font();
  laid_out.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(laid_out.styleStrategy() | QFont::PreferNoShaping));
  document()->setDefaultFont(laid_out);
}

bool TMemo::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter: SyncIfScheduled(); break;
    case QEvent::Drop: {
      SyncIfScheduled();
      auto* drop = static_cast<QDropEvent*>(e);
      const QMimeData* dropped = drop->mimeData();
      if (dropped == nullptr || !dropped->hasText()) break;
      // A move within the memo takes the dragged text out first.
      const bool moves_own_text =
          drop->source() == viewport() && drop->dropAction() == Qt::MoveAction;
      const std::size_t replaced =
          moves_own_text ? MemoLength(textCursor().selectedText(), kUnbounded) : 0;
      if (DeclinesPaste(dropped->text(), replaced)) {
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
      }
      drop_checked_ = true;
      const bool handled = TControl::viewportEvent(e);
      drop_checked_ = false;
      return handled;
    }
    default: break;
  }
  return TControl::viewportEvent(e);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || drop_checked_) {
    TControl::insertFromMimeData(source);
    return;
  }
  SyncIfScheduled();
  const QString text = source->text();
  if (text.isNull()) {
    TControl::insertFromMimeData(source);
    return;
  }
  if (DeclinesPaste(text, MemoLength(textCursor().selectedText(), kUnbounded))) return;
  // A pasted paragraph too costly to word-wrap stays so in the memo: break
  // anywhere before Qt inserts it, so that it is laid out once, not again
  // when the change is weighed.
  if (!WordWrapAffordable(LargestWordWrapCost(Utf16View(text)))) {
    setWordWrapMode(QTextOption::WrapAnywhere);
  }
  // Qt reads a clipboard's data anew on every read: hand on the text read.
  QMimeData plain;
  plain.setText(text);
  TControl::insertFromMimeData(&plain);
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_items_.empty()) {
    TControl::contextMenuEvent(event);
    return;
  }
  SyncIfScheduled();
  bool opens = false;
  RunHandler([this, &opens] {
    if (OnContextPopup) OnContextPopup();
    opens = true;
  });
  if (!opens) return;
  // Qt's own menu, as the base class builds it, with the program's entries
  // below; it is deleted when it closes, the entries stay with the memo.
  QMenu* menu = createStandardContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  for (const std::unique_ptr<TMenuItem>& item : menu_items_) menu->addAction(&item->Action());
  menu->popup(event->globalPos());
}

bool TMemo::DeclinesPaste(QStringView pasted, std::size_t replaced) {
  if (paste_limit_ == kUnbounded) return false;
  const std::size_t length = Text().size();
  const std::size_t kept = length - std::min(replaced, length);
  // Up to the limit, or up to the present length when that is longer.
  const std::size_t room = std::max(paste_limit_, length) - kept;
  if (MemoLength(pasted, room) <= room) return false;
  // Not from inside the paste: a drop must end before a modal box opens.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (OnPasteTooLong) RunHandler(OnPasteTooLong);
      },
      Qt::QueuedConnection);
  return true;
}

void TMemo::OnContentsChange(int position, int added) {
  paragraphs_.Update(position, added);
  // Sync has chosen the wrap mode for the program's text already.
  if (syncing_) return;
  // A pending program write replaces whatever the widget holds now.
  if (!SyncScheduled()) text_.UserEdited();
  FollowWrapRule();
}

void TMemo::FollowWrapRule() {
  // Called before Qt lays out a change, so the change is laid out in the
  // mode for the text it leaves; switching lays out the visible paragraphs
  // once more, which the rule keeps cheap in either direction.
  const QTextOption::WrapMode mode = WrapMode(!paragraphs_.AnyOverBudget());
  if (wordWrapMode() != mode) setWordWrapMode(mode);
}

}  // namespace platform
