// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/list_box.h"

#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

TListBox::TListBox(QWidget* parent) : TControl(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    // Qt emits this signal for moves made by code too; placing_ tells those of SetItemIndex apart.
    if (!placing_ && OnChange) RunHandler(OnChange);
  });
  connect(this, &QListWidget::activated, this, [this] {
    if (OnOpen) RunHandler(OnOpen);
  });
}

void TListBox::AddItem(std::string_view caption) { addItem(ToQString(caption)); }

// `index` must lie from 0 to ItemCount() - 1: item() returns null outside that range, and it is
// dereferenced unchecked.
std::string TListBox::ItemCaption(int index) const { return ToWin1252(item(index)->text()); }

void TListBox::SetItemIndex(int index) {
  placing_ = true;
  // The signal arrives during this call, so the flag need only be set around it.
  setCurrentRow(index);
  placing_ = false;
}

}  // namespace platform
