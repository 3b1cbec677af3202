// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TListBox: a list of captions to choose one from, over QListWidget. The
// arrow keys, Home, End and a click move the choice (OnChange); Enter or a
// double click on an entry opens it (OnOpen). A screen reader reads each
// entry by its caption.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TListBox : public TControl<QListWidget> {
 public:
  explicit TListBox(QWidget* parent);

  void AddItem(std::string_view caption);
  int ItemCount() const { return count(); }
  std::string ItemCaption(int index) const;

  // The entry chosen; -1 for none.
  int ItemIndex() const { return currentRow(); }
  // Chooses an entry without running OnChange.
  void SetItemIndex(int index);

  // Runs when the user moves the choice; a failure is shown in the error box.
  std::function<void()> OnChange;
  // Runs when the user opens the chosen entry.
  std::function<void()> OnOpen;

 private:
  bool placing_ = false;  // the program moves the choice
};

}  // namespace platform
