// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TPageControl: pages on tabs, over QTabWidget. One page shows at a time and
// fills the control; a click on its tab, Alt with the letter after the '&'
// in its caption, or the arrow keys on the tabs bring another to the front.
// OnChange runs when the shown page has changed.
#pragma once

#include <QTabWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TPageControl : public TControl<QTabWidget> {
 public:
  explicit TPageControl(QWidget* parent);

  // Adds a page with `caption` after the others and returns it, to hold
  // the page's controls.
  QWidget* AddPage(std::string_view caption);

  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }
  // Brings the next page to the front (`forward`) or the one before, the
  // first again after the last: what Ctrl+Tab and Ctrl+Shift+Tab do.
  void SelectNextPage(bool forward);

  // Runs after the shown page changed; a failure is shown in the error box.
  std::function<void()> OnChange;
};

}  // namespace platform
