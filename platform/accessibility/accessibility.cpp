// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTabBar>

#include "platform/accessibility/page_tabs_accessible.h"
#include "platform/accessibility/string_grid_accessible.h"
#include "platform/accessibility/text_view_accessible.h"
#include "platform/controls/announcement.h"
#include "platform/controls/form.h"
#include "platform/controls/page_control.h"
#include "platform/controls/string_grid.h"
#include "platform/controls/text_view.h"

namespace platform {
namespace {

// Qt asks for each class of an object's hierarchy, the most derived first;
// the answer comes from the object itself, so the first question decides.
QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (auto* form = dynamic_cast<TForm*>(object)) {
    // QAccessibleWidget names a window by its title.
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* grid = dynamic_cast<TStringGrid*>(object)) return new StringGridAccessible(grid);
  if (auto* view = dynamic_cast<TTextView*>(object)) return new TextViewAccessible(view);
  if (auto* tabs = qobject_cast<QTabBar*>(object);
      tabs != nullptr && dynamic_cast<TPageControl*>(tabs->parentWidget()) != nullptr) {
    return new PageTabsAccessible(tabs);
  }
  if (auto* announcement = qobject_cast<Announcement*>(object)) {
    return new QAccessibleWidget(announcement, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(&Factory); }

}  // namespace platform
