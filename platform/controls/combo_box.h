// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TComboBox: a drop-down list to choose one of fixed items, over QComboBox.
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace platform {

class TComboBox : public TControl<QComboBox> {
 public:
  explicit TComboBox(QWidget* parent);

  // Replaces the items (Windows-1252); the first is chosen.
  void SetItems(const std::vector<std::string>& items);
  // The chosen item's index, -1 for none.
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index); }

  // Runs after another item was chosen, by the user or the program; a
  // failure is shown in the error box.
  std::function<void()> OnChange;
};

}  // namespace platform
