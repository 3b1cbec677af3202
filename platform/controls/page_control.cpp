// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/page_control.h"

#include <QTabBar>

#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

// Passes Qt's signal for a changed page on to OnChange, so switches made by the program run it
// too.
TPageControl::TPageControl(QWidget* parent) : TControl(parent) {
  setDocumentMode(false);
  tabBar()->setFocusPolicy(Qt::TabFocus);
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (OnChange) RunHandler(OnChange);
  });
}

QWidget* TPageControl::AddPage(std::string_view caption) {
  auto* page = new QWidget;
  // The first page added becomes current, which already runs OnChange if it is set.
  addTab(page, ToQString(caption));
  return page;
}

void TPageControl::SelectNextPage(bool forward) {
  // Without pages the remainder below would divide by zero.
  if (count() == 0) return;
  // Adding count() - 1 steps back without going negative: with three pages, 0 gives (0 + 2) % 3 =
  // 2.
  setCurrentIndex((currentIndex() + (forward ? 1 : count() - 1)) % count());
}

}  // namespace platform
