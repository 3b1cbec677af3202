// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/splitter.h"

namespace platform {

// Keeps controls from collapsing to nothing when the bar is dragged, and adds each with its share
// of extra room.
TSplitter::TSplitter(QWidget* parent, Qt::Orientation orientation) : TControl(parent) {
  setOrientation(orientation);
  setChildrenCollapsible(false);
}

void TSplitter::Add(QWidget* control, int stretch) {
  addWidget(control);
  // The stretch factor goes by index, and addWidget appended the control last.
  setStretchFactor(count() - 1, stretch);
}

}  // namespace platform
