// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TSplitter: controls side by side (or one above the other) with a bar
// between them that the user drags to share the room anew, over QSplitter.
// No control can be dragged away entirely, nor below its smallest size.
#pragma once

#include <QSplitter>

#include "platform/controls/control.h"

namespace platform {

class TSplitter : public TControl<QSplitter> {
 public:
  TSplitter(QWidget* parent, Qt::Orientation orientation);

  // Adds `control` after the others; extra room goes to the controls in
  // proportion to their `stretch`.
  void Add(QWidget* control, int stretch);
};

}  // namespace platform
