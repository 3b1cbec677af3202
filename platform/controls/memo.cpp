// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/memo.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/controls/handler_guard.h"
#include "platform/text/memo_lines.h"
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

// The document's text for `text` held in `paragraphs`.
QString LinedText(std::string_view text, const std::vector<ViewLine>& paragraphs) {
  const QString whole = ToQString(text);
  QString lined;
  lined.reserve(whole.size() + static_cast<qsizetype>(paragraphs.size()));
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) lined += u'\n';
    lined += QStringView(whole).mid(static_cast<qsizetype>(paragraphs[i].Start),
                                    static_cast<qsizetype>(paragraphs[i].Length));
  }
  return lined;
}

// Input method queries that read the document's text or places.
bool ReadsText(Qt::InputMethodQuery query) {
  switch (query) {
    case Qt::ImCursorPosition:
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImAnchorPosition:
    case Qt::ImAbsolutePosition:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
    case Qt::ImQueryInput:
    case Qt::ImQueryAll: return true;
    default: return false;
  }
}

}  // namespace

// Every memo, so that all take their text whole when an accessibility client
// appears (a screen reader starts, or Windows' UI Automation is asked).
class TMemo::ClientWatch : public QAccessible::ActivationObserver {
 public:
  static ClientWatch& Instance() {
    // Never destroyed: Qt keeps the observer's address to the end.
    static auto* watch = new ClientWatch;
    return *watch;
  }
  void Add(TMemo* memo) { memos_.push_back(memo); }
  void Remove(TMemo* memo) { std::erase(memos_, memo); }
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (TMemo* memo : memos_) memo->TakeTextWhole();
  }

 private:
  ClientWatch() { QAccessible::installActivationObserver(this); }
  std::vector<TMemo*> memos_;
};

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
  ClientWatch::Instance().Add(this);
  // Qt signals a change before it lays the change out.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) { OnContentsChange(position, added); });
}

TMemo::~TMemo() { ClientWatch::Instance().Remove(this); }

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
  SyncWhole();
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
  const bool word_wrap = WordWrapAffordable(LargestWordWrapCost(text));
  const QTextOption::WrapMode mode = WrapMode(word_wrap);
  // Line by line only while no accessibility client reads the memo (Qt's
  // accessible text is the document's), and not into the memo the user
  // works in: the next key would take the text whole at once.
  const std::size_t columns = lines_allowed_ && !QAccessible::isActive() && !hasFocus() &&
                                      text.size() >= kShortestLinedText &&
                                      BreaksPlainly(text, word_wrap)
                                  ? LineColumns()
                                  : 0;
  syncing_ = true;
  if (wordWrapMode() != mode) {
    // Empty first, so that the old text is not laid out again in the new mode.
    document()->clear();
    setWordWrapMode(mode);
  }
  // setPlainText also drops the undo history, which would otherwise grow with
  // every program write.
  lines_.clear();
  if (columns > 0) lines_ = HeldParagraphs(MemoLines(text, columns, word_wrap));
  setPlainText(lines_.empty() ? ToQString(text) : LinedText(text, lines_));
  syncing_ = false;
}

void TMemo::AllowHeldLines(bool allowed) {
  lines_allowed_ = allowed;
  if (!allowed) TakeTextWhole();
}

void TMemo::TakeTextWhole() {
  // Not from inside a write: the write is made again, whole.
  if (syncing_) {
    ScheduleSync();
    return;
  }
  JoinLines();
}

std::size_t TMemo::LineColumns() const {
  if (!isVisible()) return 0;
  // The width each paragraph's lines get: the document's layout has the
  // viewport's width, less the document's margin on either side.
  const qreal width = viewport()->width() - 2 * document()->documentMargin();
  if (width <= 0) return 0;
  // As many characters as Qt places in such a line, asked of Qt itself.
  constexpr int kProbe = 2048;
  QTextLayout probe(QString(kProbe, u'0'), document()->defaultFont());
  QTextOption option = document()->defaultTextOption();
  option.setWrapMode(QTextOption::WrapAnywhere);
  probe.setTextOption(option);
  probe.beginLayout();
  QTextLine line = probe.createLine();
  line.setLeadingIncluded(true);
  line.setLineWidth(width);
  probe.endLayout();
  const int columns = line.isValid() ? line.textLength() : 0;
  return columns > 0 && columns < kProbe ? static_cast<std::size_t>(columns) : 0;
}

std::vector<ViewLine> TMemo::HeldParagraphs(const std::vector<ViewLine>& lines) const {
  // Qt keeps the line at the top of the view when the text is replaced, and
  // places the new text a fraction of a pixel apart when that line lies
  // within a paragraph (see scrollContentsBy). The lines down to it
  // therefore stay one paragraph, as Qt would place them; after a write
  // from the top, that is the first line alone.
  const auto top = static_cast<std::size_t>(std::max(0, verticalScrollBar()->value()));
  const std::size_t first = std::min(top + 1, lines.size());
  if (first == lines.size()) return {};
  std::vector<ViewLine> paragraphs;
  paragraphs.reserve(lines.size() - first + 1);
  paragraphs.push_back({0, lines[first - 1].Start + lines[first - 1].Length});
  paragraphs.insert(paragraphs.end(), lines.begin() + static_cast<std::ptrdiff_t>(first),
                    lines.end());
  return paragraphs;
}

std::size_t TMemo::TextOffset(int position) const {
  const QTextBlock block = document()->findBlock(position);
  const auto index = static_cast<std::size_t>(std::max(0, block.blockNumber()));
  if (index >= lines_.size()) return text_.Text().size();
  const ViewLine& line = lines_[index];
  const auto within = static_cast<std::size_t>(std::max(0, position - block.position()));
  return line.Start + std::min(within, line.Length);
}

void TMemo::SyncWhole() {
  SyncIfScheduled();
  JoinLines();
}

void TMemo::JoinLines() {
  if (lines_.empty()) return;
  // Held lines are seen from the top, with the caret at the start: a write
  // puts them there, and whatever the user does to move either takes the
  // text whole first. Only a moved scroll bar (scrollContentsBy) comes here
  // with the view moved, which then follows it; a caret or selection set
  // by a call stays on its characters.
  const int top = verticalScrollBar()->value();
  const QTextCursor cursor = textCursor();
  const auto anchor = static_cast<int>(TextOffset(cursor.anchor()));
  const auto position = static_cast<int>(TextOffset(cursor.position()));
  lines_.clear();
  syncing_ = true;
  setPlainText(ToQString(text_.Text()));
  syncing_ = false;
  if (anchor != 0 || position != 0) {
    QTextCursor moved(document());
    moved.setPosition(anchor);
    moved.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(moved);
  }
  verticalScrollBar()->setValue(top);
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
      SyncWhole();
      break;
    case QEvent::ShortcutOverride: SyncIfScheduled(); break;
    // Whole before the user starts working in it, so that the first key
    // costs what every other does.
    case QEvent::FocusIn: JoinLines(); break;
    case QEvent::InputMethod: SyncWhole(); break;
    default: break;
  }
  return TControl::event(e);
}

void TMemo::changeEvent(QEvent* e) {
  TControl::changeEvent(e);
  if (e->type() != QEvent::FontChange) return;
  JoinLines();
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
    case QEvent::DragEnter: SyncWhole(); break;
    case QEvent::Drop: {
      SyncWhole();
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
  SyncWhole();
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
  SyncWhole();
  if (menu_items_.empty()) {
    TControl::contextMenuEvent(event);
    return;
  }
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

void TMemo::resizeEvent(QResizeEvent* event) {
  // The held lines fit the width they were broken for.
  if (event->size().width() != event->oldSize().width()) JoinLines();
  TControl::resizeEvent(event);
}

void TMemo::scrollContentsBy(int dx, int dy) {
  // A write scrolls to the top of what it writes.
  if (lines_.empty() || syncing_) {
    TControl::scrollContentsBy(dx, dy);
    return;
  }
  // Qt places the lines of a paragraph it scrolls within a fraction of a
  // pixel apart from where it places paragraphs of one line each (it counts
  // the line at the top without its leading, and keeps the fraction from
  // one scroll to the next): the text is scrolled as one paragraph, from the
  // top where the lines were held.
  JoinLines();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Not from inside a write, which the input method may follow.
  if (!lines_.empty() && !syncing_ && ReadsText(query)) const_cast<TMemo*>(this)->JoinLines();
  return TControl::inputMethodQuery(query);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
  if (lines_.empty()) return TControl::createMimeDataFromSelection();
  const QTextCursor cursor = textCursor();
  const std::size_t start = TextOffset(cursor.selectionStart());
  const std::size_t end = TextOffset(cursor.selectionEnd());
  auto* copy = new QMimeData;
  copy->setText(ToQString(std::string_view(text_.Text()).substr(start, end - start)));
  return copy;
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
  // Held lines are short paragraphs within the budget, which keep nothing,
  // but for the first, which may hold several lines; looking at every one
  // would give each of thousands a layout of its own.
  if (syncing_ && !lines_.empty()) {
    paragraphs_.Update(0, 0);
    return;
  }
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
