// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/application/blocked_window_alarm.h"
#include "platform/controls/modal_block.h"

namespace platform {
namespace {

// The widget of the window that `window` (a window system id) belongs to.
QWidget* WindowOf(std::uint32_t window) {
  // QWidget::find knows only this process's widgets, so a foreign id gives null; window() then
  // climbs from a child to its top-level window.
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  return widget != nullptr ? widget->window() : nullptr;
}

// Asks the server for the number behind a name and waits for the reply. The 0 lets the server
// create a name it lacks, so XCB_ATOM_NONE here means the request failed.
std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Collects the key codes bound to any modifier. If the request fails the set stays empty, and
// nativeEventFilter then takes a modifier pressed while Alt is held for an ordinary key.
std::set<std::uint8_t> ModifierKeys(xcb_connection_t* connection) {
  std::set<std::uint8_t> keys;
  xcb_get_modifier_mapping_reply_t* reply =
      xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
  if (reply == nullptr) return keys;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
  const int count = xcb_get_modifier_mapping_keycodes_length(reply);
  for (int i = 0; i < count; ++i) {
    // The table has a fixed number of slots per modifier, and 0 fills the unused ones.
    if (codes[i] != 0) keys.insert(codes[i]);
  }
  // `codes` points into the reply, so the reply can be freed only after the loop.
  std::free(reply);
  return keys;
}

// The bell, with the box brought to the front and given the keyboard.
void RingForBox(QWidget& blocking) {
  blocking.raise();
  blocking.activateWindow();
  QApplication::beep();
}

}  // namespace

BlockedWindowAlarm::BlockedWindowAlarm(DisplayNames names, Alarm alarm)
    : names_(std::move(names)), alarm_(std::move(alarm)) {}

bool BlockedWindowAlarm::nativeEventFilter(const QByteArray& event_type, void* message,
                                           qintptr* /*result*/) {
  if (event_type != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  std::uint32_t target = XCB_WINDOW_NONE;
  // The top bit marks an event sent by another client, as a window manager's close request is: 161
  // & 0x7F gives 33, XCB_CLIENT_MESSAGE. Without the mask such requests would match no case.
  switch (event->response_type & 0x7F) {
    case XCB_CLIENT_MESSAGE: {
      // The window manager's close request: WM_PROTOCOLS with WM_DELETE_WINDOW.
      const auto* client = static_cast<const xcb_client_message_event_t*>(message);
      // data32 is meaningful only for format 32. Its first entry must be checked too, because
      // other window manager protocols arrive under the same WM_PROTOCOLS type.
      if (client->format == 32 && client->type == names_.wm_protocols &&
          client->data.data32[0] == names_.wm_delete_window) {
        target = client->window;
      }
      break;
    }
    case XCB_KEY_PRESS: {
      // Alt with a key: a mnemonic such as Alt+C, or Alt+F4 where the window
      // manager leaves it to the window. Not the modifier keys themselves.
      const auto* key = static_cast<const xcb_key_press_event_t*>(message);
      // `state` holds the modifiers from just before this press: Alt alone does not show Alt yet,
      // but Shift pressed while Alt is held does, and the set lookup drops it.
      if ((key->state & XCB_MOD_MASK_1) != 0 && names_.modifier_keys.count(key->detail) == 0) {
        target = key->event;
      }
      break;
    }
    default: break;
  }
  if (target == XCB_WINDOW_NONE) return false;
  QWidget* window = WindowOf(target);
  // Input for a window that no box blocks ends here, so ordinary typing and closing raise no
  // alarm.
  if (window == nullptr || !BlockedByModalWindow(*window)) return false;
  if (QWidget* blocking = QApplication::activeModalWidget(); blocking != nullptr && alarm_) {
    alarm_(*blocking);
  }
  return false;
}

std::unique_ptr<QAbstractNativeEventFilter> BlockedWindowAlarmForApplication() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  BlockedWindowAlarm::DisplayNames names;
  names.wm_protocols = Atom(x11->connection(), "WM_PROTOCOLS");
  names.wm_delete_window = Atom(x11->connection(), "WM_DELETE_WINDOW");
  // Without both atoms a close request can't be recognised, so no filter is installed.
  if (names.wm_protocols == XCB_ATOM_NONE || names.wm_delete_window == XCB_ATOM_NONE) {
    return nullptr;
  }
  names.modifier_keys = ModifierKeys(x11->connection());
  return std::make_unique<BlockedWindowAlarm>(std::move(names), &RingForBox);
}

}  // namespace platform
