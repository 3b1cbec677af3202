// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A close request for a window that a message box blocks is answered with
// the alarm instead of being lost. The X11 events are built here as the X
// server sends them; only the window ids are the offscreen platform's.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "platform/application/blocked_window_alarm.h"
#include "platform/application/message_box.h"
#include "platform/controls/form.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

constexpr std::uint32_t kWmProtocols = 301;
constexpr std::uint32_t kWmDeleteWindow = 302;
constexpr std::uint32_t kWmTakeFocus = 303;
constexpr std::uint8_t kAltKey = 64;
constexpr std::uint8_t kKeyC = 54;

xcb_client_message_event_t Protocol(WId window, std::uint32_t protocol) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(window);
  event.type = kWmProtocols;
  event.data.data32[0] = protocol;
  return event;
}

xcb_key_press_event_t KeyPress(WId window, std::uint8_t key, std::uint16_t state) {
  xcb_key_press_event_t event{};
  event.response_type = XCB_KEY_PRESS;
  event.detail = key;
  event.event = static_cast<xcb_window_t>(window);
  event.state = state;
  return event;
}

class BlockedWindowAlarmTest : public ::testing::Test {
 protected:
  BlockedWindowAlarmTest()
      : alarm_({kWmProtocols, kWmDeleteWindow, {kAltKey}},
               [this](QWidget& blocking) { alarms_.push_back(&blocking); }) {
    form_.SetPlacement(10, 10, 300, 200);
    EXPECT_TRUE(test_support::ShowActive(form_));
  }

  template <class Event>
  void Send(Event event, bool synthetic = false) {
    if (synthetic) event.response_type |= 0x80;  // sent by another client
    EXPECT_FALSE(alarm_.nativeEventFilter("xcb_generic_event_t", &event, nullptr))
        << "Qt must still see the event";
  }

  TForm form_;
  BlockedWindowAlarm alarm_;
  std::vector<QWidget*> alarms_;
};

TEST_F(BlockedWindowAlarmTest, CloseRequestsAndAltKeysForTheBlockedWindowRingTheBox) {
  struct Case {
    const char* name;
    bool to_box;  // aimed at the box instead of the blocked window
    std::function<void(WId)> send;
    bool rings;
  };
  const Case cases[] = {
      {"close request", false, [this](WId w) { Send(Protocol(w, kWmDeleteWindow)); }, true},
      {"close request sent by another client", false,
       [this](WId w) { Send(Protocol(w, kWmDeleteWindow), true); }, true},
      {"another protocol", false, [this](WId w) { Send(Protocol(w, kWmTakeFocus)); }, false},
      {"Alt+C", false, [this](WId w) { Send(KeyPress(w, kKeyC, XCB_MOD_MASK_1)); }, true},
      {"C alone", false, [this](WId w) { Send(KeyPress(w, kKeyC, 0)); }, false},
      {"the Alt key itself", false, [this](WId w) { Send(KeyPress(w, kAltKey, XCB_MOD_MASK_1)); },
       false},
      {"close request for the box itself", true,
       [this](WId w) { Send(Protocol(w, kWmDeleteWindow)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alarms_.clear();
    QWidget* box = nullptr;
    const auto seen = test_support::AnswerNextMessageBox([&] {
      box = QApplication::activeModalWidget();
      c.send(c.to_box ? box->winId() : form_.winId());
    });
    ShowMessageBox(&form_, "Text", "Achtung", MB_OK);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(alarms_, c.rings ? std::vector<QWidget*>{box} : std::vector<QWidget*>{});
    EXPECT_TRUE(form_.isVisible());

    // Without a box the window is not blocked: the request is left to Qt.
    alarms_.clear();
    c.send(form_.winId());
    EXPECT_TRUE(alarms_.empty());
  }
}

}  // namespace
}  // namespace platform
