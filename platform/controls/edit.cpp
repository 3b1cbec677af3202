// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/edit.h"

#include <QMetaMethod>

#include "platform/text/win1252.h"

namespace platform {

TEdit::TEdit(QWidget* parent) : TControl(parent) {
  // Only the user's own typing arrives here; program writes go through Sync.
  connect(this, &QLineEdit::textEdited, this,
          [this](const QString& text) { text_ = ToWin1252(text); });
}

void TEdit::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ScheduleSync();
  // A command writes a count per step, tens of thousands of times: the text
  // is converted only for a receiver.
  if (changed_receivers_ > 0) emit Changed(ToQString(text_));
}

void TEdit::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&TEdit::Changed)) ++changed_receivers_;
}

void TEdit::disconnectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&TEdit::Changed) && changed_receivers_ > 0)
    --changed_receivers_;
}

void TEdit::Sync() {
  setText(ToQString(text_));
  // setText leaves the cursor at the end, which scrolls a text wider than
  // the box to its end; a read-only display shows its beginning.
  if (isReadOnly()) setCursorPosition(0);
}

}  // namespace platform
