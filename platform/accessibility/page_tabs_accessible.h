// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds of a TPageControl's tabs: a page tab list with
// one page tab per page, the current one selected. Qt's own tab interface
// reports the current tab as focused whether or not the tabs have the
// focus, so that a window in the background, or closed, claimed a focused
// object beside the one that has it; here a tab is focused only while the
// tabs have the keyboard focus.
#pragma once

#include <QAccessibleWidget>
#include <map>

class QTabBar;

namespace platform {

class PageTabsAccessible : public QAccessibleWidget {
 public:
  explicit PageTabsAccessible(QTabBar* tabs);
  ~PageTabsAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  QTabBar* Tabs() const;
  mutable std::map<int, QAccessible::Id> children_;
};

}  // namespace platform
