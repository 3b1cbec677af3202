#include "platform/memo.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QTextDocument>

#include "platform/memo_wrap.h"
#include "platform/win1252.h"

namespace platform {
namespace {

bool IsAltMnemonic(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier))
    return false;
  const QString text = key.text();
  return text.size() == 1 && text.front().isLetterOrNumber();
}

}  // namespace

TMemo::TMemo(QWidget* parent)
    : TControl(parent), text_([this] { return FromDocumentText(document()->toRawText()); }) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) { OnUserEdit(position, added); });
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

void TMemo::Sync() {
  const std::string& text = text_.Text();
  const QTextOption::WrapMode mode = WrapModeFor(text);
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

bool TMemo::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop: SyncIfScheduled(); break;
    default: break;
  }
  return TControl::viewportEvent(e);
}

void TMemo::OnUserEdit(int position, int chars_added) {
  // A pending program write replaces whatever the widget holds now.
  if (syncing_ || SyncScheduled()) return;
  text_.UserEdited();
  if (wordWrapMode() == QTextOption::WrapAnywhere &&
      AddsBreakOpportunity(*document(), position, chars_added)) {
    // Not from inside the document's change signal: the relayout would run
    // while the document is still notifying its listeners.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!SyncScheduled()) setWordWrapMode(WrapModeFor(Text()));
        },
        Qt::QueuedConnection);
  }
}

}  // namespace platform
