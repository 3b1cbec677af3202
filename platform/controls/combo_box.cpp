// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/combo_box.h"

#include <QSignalBlocker>

#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

TComboBox::TComboBox(QWidget* parent) : TControl(parent) {
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (OnChange) RunHandler(OnChange);
  });
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  {
    // Filling the list is no choice of the user's.
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string& item : items) addItem(ToQString(item));
  }
  // Qt already chose the first item while signals were blocked, so selecting 0 again normally
  // triggers no OnChange.
  SetItemIndex(items.empty() ? -1 : 0);
}

}  // namespace platform
