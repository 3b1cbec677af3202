// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/message_box.h"

#include <QMessageBox>

#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

// The icon bits of the flags; MB_ICONERROR is the only icon the program shows.
QMessageBox::Icon IconOf(unsigned flags) {
  return (flags & 0xF0u) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
}

}  // namespace

void ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                    unsigned flags) {
  PendingUpdates::Instance().FlushAll();
  QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
#ifdef __EMSCRIPTEN__
  // In the browser no window manager gives the keyboard back to the window
  // the box belonged to.
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
#endif
}

}  // namespace platform
