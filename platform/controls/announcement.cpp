// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/announcement.h"

namespace platform {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  // Shown by the first message only: until then there is nothing to tell.
  setVisible(false);
}

void Announcement::Announce(const QString& message) {
  // Hidden first, so that showing it again is news even for the same text;
  // Qt sends the accessibility events of both steps itself.
  setVisible(false);
  setAccessibleName(message);
  setVisible(true);
}

}  // namespace platform
