#include "platform/controls/page_control.h"

#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

TPageControl::TPageControl(QWidget* parent) : TControl(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (OnChange) RunHandler(OnChange);
  });
}

QWidget* TPageControl::AddPage(std::string_view caption) {
  auto* page = new QWidget;
  addTab(page, ToQString(caption));
  return page;
}

}  // namespace platform
