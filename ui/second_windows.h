// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// SecondWindows: the windows beside the main window ("Auswertung",
// "Schritte", ...). Each is made on its first opening and brought to the
// front on every later one, opens only once it has something to show (its
// menu entries are greyed until then), and is brought up to date, while it
// is open, whenever a command of the workflow has ended. Adding a window is
// one more call of Add and of AddMenuItem, and a key bound to Open: the main window's command
// handlers know none of the windows.
#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/popup_menu.h"
#include "ui/workflow.h"

namespace ui {

class SecondWindows : public QObject {
 public:
  using WindowId = std::size_t;

  // Follows the commands of `workflow`, which must outlive this object.
  explicit SecondWindows(const Workflow& workflow);
  ~SecondWindows() override;

  // A window that `make` makes, offered while `offered` says so. Form is
  // the window's class, with a Refresh() that shows what it shows anew.
  template <class Form>
  WindowId Add(std::function<bool()> offered, std::function<std::unique_ptr<Form>()> make) {
    windows_.push_back(
        {std::move(offered),
         [make = std::move(make)] { return std::unique_ptr<platform::TForm>(make()); },
         [](platform::TForm& form) { static_cast<Form&>(form).Refresh(); },
         {},
         nullptr});
    return windows_.size() - 1;
  }

  // A menu entry that opens the window; greyed by EnableMenuItems while the
  // window is not offered.
  void AddMenuItem(WindowId window, platform::TMenuItem& item);

  // Opens the window, brought up to date, or brings it to the front; does
  // nothing while it is not offered. The focus goes to its first control
  // when it was not open.
  void Open(WindowId window);
  // Greys the menu entries of the windows not offered, and enables the rest.
  void EnableMenuItems();

 private:
  struct Entry {
    std::function<bool()> offered;
    std::function<std::unique_ptr<platform::TForm>()> make;
    std::function<void(platform::TForm&)> refresh;
    std::vector<platform::TMenuItem*> items;
    std::unique_ptr<platform::TForm> form;
  };

  // Brings every open window up to date.
  void RefreshOpen();

  std::vector<Entry> windows_;
};

}  // namespace ui
