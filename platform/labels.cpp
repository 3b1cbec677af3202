/*
 * Thin wrappers that set up Qt's label, frame and group box. The label's size follows its caption
 * and font: both setters and the font change end in adjustSize, so they may come in any order.
 */
#include "platform/labels.h"

#include <QEvent>

#include "platform/win1252.h"

namespace platform {

TStaticText::TStaticText(QWidget* parent) : TControl(parent) {
  // Otherwise QLabel would guess the format and could render a caption with tags as rich text.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TStaticText::SetCaption(std::string_view caption) {
  setText(ToQString(caption));
  adjustSize();
}

void TStaticText::SetPosition(int left, int top) {
  move(left, top);
  adjustSize();
}

void TStaticText::changeEvent(QEvent* e) {
  TControl::changeEvent(e);
  // The caption's size depends on the font, which may arrive after the text.
  if (e->type() == QEvent::FontChange) adjustSize();
}

TPanel::TPanel(QWidget* parent) : TControl(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(1);
  setBackgroundRole(QPalette::Button);
  // Without this the background role would have no effect, as a child widget shows its parent's
  // background by default.
  setAutoFillBackground(true);
}

TGroupBox::TGroupBox(QWidget* parent) : TControl(parent) {}

void TGroupBox::SetCaption(std::string_view caption) { setTitle(ToQString(caption)); }

}  // namespace platform
