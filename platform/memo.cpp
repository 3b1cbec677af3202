#include "platform/memo.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QTextDocument>
#include <cassert>

#include "platform/win1252.h"

namespace platform {
namespace {

constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

bool IsLineBreak(char16_t c) { return c == kParagraphSeparator || c == kLineSeparator; }

// The document's raw text with its separators as CR LF. The raw text, unlike
// toPlainText(), keeps a no-break space.
std::string FromDocument(const QString& raw) {
  std::string result;
  result.reserve(static_cast<std::size_t>(raw.size()));
  const QStringView view(raw);
  qsizetype start = 0;
  for (qsizetype i = 0; i <= view.size(); ++i) {
    if (i < view.size() && !IsLineBreak(view[i].unicode())) continue;
    result += ToWin1252(view.sliced(start, i - start));
    if (i < view.size()) result += "\r\n";
    start = i + 1;
  }
  return result;
}

// Qt's default wrap mode looks for word boundaries first, which makes a long
// run without any break opportunity very slow to lay out (seconds for a few
// hundred thousand characters). Such a text wraps at the widget's edge in
// either mode, so breaking anywhere gives the same picture far faster.
QTextOption::WrapMode WrapModeFor(std::string_view text) {
  return text.find_first_of(" \r\n") == std::string_view::npos
             ? QTextOption::WrapAnywhere
             : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : TControl(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) { OnUserEdit(position, added); });
}

const std::string& TMemo::Text() const {
  if (text_stale_) {
    text_ = FromDocument(document()->toRawText());
    text_stale_ = false;
  }
  return text_;
}

void TMemo::SetText(std::string_view text) {
  if (text == Text()) return;
  text_.assign(text);
  ScheduleSync();
}

void TMemo::SetText(std::string_view text, const TextChange& change) {
  Text();  // re-reads the widget after a user edit
  const std::string_view inserted = text.substr(change.Offset, change.Inserted);
  if (change.Removed == change.Inserted &&
      text_.compare(change.Offset, change.Removed, inserted) == 0) {
    return;
  }
  text_.replace(change.Offset, change.Removed, inserted);
  // A wrong change would silently desynchronise the memo from the caller's
  // text. Only the changed stretch is compared: a full comparison per step
  // would make a long command quadratic in debug and sanitizer builds.
  assert(text_.size() == text.size());
  assert(std::string_view(text_).substr(change.Offset, change.Inserted) == inserted);
  ScheduleSync();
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
  const QTextOption::WrapMode mode = WrapModeFor(text_);
  syncing_ = true;
  if (wordWrapMode() != mode) {
    // Empty first, so that the old text is not laid out again in the new mode.
    document()->clear();
    setWordWrapMode(mode);
  }
  // setPlainText also drops the undo history, which would otherwise grow with
  // every program write.
  setPlainText(ToQString(text_));
  syncing_ = false;
  text_stale_ = false;
}

namespace {

bool IsAltMnemonic(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier))
    return false;
  const QString text = key.text();
  return text.size() == 1 && text.front().isLetterOrNumber();
}

}  // namespace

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
  text_stale_ = true;
  if (wordWrapMode() != QTextOption::WrapAnywhere) return;
  const QTextDocument* doc = document();
  for (int i = position; i < position + chars_added; ++i) {
    const char16_t c = doc->characterAt(i).unicode();
    if (c == u' ' || IsLineBreak(c)) {
      // Not from inside the document's change signal: the relayout would
      // run while the document is still notifying its listeners.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!SyncScheduled()) setWordWrapMode(WrapModeFor(Text()));
          },
          Qt::QueuedConnection);
      return;
    }
  }
}

}  // namespace platform
