// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Announcement: a place from which a screen reader is told a short message,
// such as the result of a command, without anything changing on screen. It
// is a widget of no size that assistive technology sees as a notification;
// each message is its name, and it shows itself anew for every message.
//
// Qt 6.4 has no announcement event (that came with Qt 6.8), and its AT-SPI
// bridge passes no Alert event on. What it does pass on is a notification
// object becoming visible ("object:state-changed:showing"), which screen
// readers such as Orca speak at once, with the object's name.
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Tells assistive technology `message`; the same message again is told
  // again.
  void Announce(const QString& message);
};

}  // namespace platform
