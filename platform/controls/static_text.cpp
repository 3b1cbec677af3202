// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/static_text.h"

#include <QEvent>

#include "platform/text/win1252.h"

namespace platform {

TStaticText::TStaticText(QWidget* parent) : TControl(parent) {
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

}  // namespace platform
