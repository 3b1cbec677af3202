// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// HelpAccess: the way to the windows "Hilfe" and "Über Tavik-Codierung".
// F1 opens the help and Shift+F1 the window about the program, from every
// window of the program whatever has the focus there, windows added later
// included; a context menu gets the entry "Hilfe ..." by AddMenuItem. Each
// window exists once: opening it again brings it to the front.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/controls/memo.h"
#include "platform/controls/popup_menu.h"

namespace ui {

class TAboutForm;
class THelpForm;

class HelpAccess {
 public:
  // The keys work while `main_window` lives.
  explicit HelpAccess(QWidget& main_window);
  ~HelpAccess();

  void ShowHelp();
  void ShowAbout();

  // Appends "Hilfe ..." (with F1 beside it) to a context menu.
  void AddMenuItem(platform::TPopupMenu& menu);
  void AddMenuItem(platform::TMemo& memo);

 private:
  void Bind(platform::TMenuItem& item);

  // None until first opened.
  std::unique_ptr<THelpForm> help_form_;
  std::unique_ptr<TAboutForm> about_form_;
};

}  // namespace ui
