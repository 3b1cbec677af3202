// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What happens to a request to close a window that a message box blocks.
// On X11, Qt drops a close request from the window manager (the title bar's
// close box, Alt+F4 while the window has the keyboard) and any key meant for
// a window that a modal box blocks, before the program sees an event: the
// request is lost without a trace. A user who closes the window while the
// program is busy showing a box meets exactly that. This filter looks at the
// window system's events before Qt drops them and answers each such request
// the way the window's platform answers input to a blocked window: the box
// comes to the front and the bell rings (which desktops show as a flash when
// sound is off). Nothing closes behind the box; the user answers it first.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

class QWidget;

namespace platform {

class BlockedWindowAlarm : public QAbstractNativeEventFilter {
 public:
  // Called with the modal window that blocks the one the input was meant for.
  using Alarm = std::function<void(QWidget& blocking)>;

  // What the display calls things: the atoms of the window manager's close
  // request and the key codes of the modifier keys (Shift, Alt, ...).
  struct DisplayNames {
    std::uint32_t wm_protocols = 0;
    std::uint32_t wm_delete_window = 0;
    std::set<std::uint8_t> modifier_keys;
  };

  BlockedWindowAlarm(DisplayNames names, Alarm alarm);

  // Looks at X11 events; never keeps one from Qt, which drops them anyway.
  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 private:
  DisplayNames names_;
  Alarm alarm_;
};

// The filter for the running application, with the platform's alarm; null
// where the window system is not X11 (there the window system itself answers
// input to a blocked window, or offers no way to see it). Built from
// blocked_window_alarm_x11.cpp where X11's client library is found, from
// blocked_window_alarm_none.cpp elsewhere; the class above exists only in
// the first.
std::unique_ptr<QAbstractNativeEventFilter> BlockedWindowAlarmForApplication();

}  // namespace platform
