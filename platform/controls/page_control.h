// TPageControl: pages one above the other with a tab per page, over
// QTabWidget; the tab's caption may mark a mnemonic letter with '&'.
#pragma once

#include <QTabWidget>
#include <functional>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TPageControl : public TControl<QTabWidget> {
 public:
  explicit TPageControl(QWidget* parent);

  // Appends a page and returns it, to hold the page's controls; the page
  // control owns it.
  QWidget* AddPage(std::string_view caption);

  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }

  // Runs after another page came to the front, by the user or the program;
  // a failure is shown in the error box.
  std::function<void()> OnChange;
};

}  // namespace platform
