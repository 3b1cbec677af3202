// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TPanel: a raised frame of one pixel in the button face colour, over
// QFrame, that holds other controls.
#pragma once

#include <QFrame>

#include "platform/controls/control.h"

namespace platform {

class TPanel : public TControl<QFrame> {
 public:
  explicit TPanel(QWidget* parent);
};

}  // namespace platform
