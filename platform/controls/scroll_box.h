// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TScrollBox: a box without a frame, over QScrollArea, around controls that
// need a certain room. Given less, it shows scroll bars, so that every part
// can still be reached, and scrolls a control that takes the focus into
// view; given more, the controls grow with it.
#pragma once

#include <QScrollArea>

#include "platform/controls/control.h"

namespace platform {

class TScrollBox : public TControl<QScrollArea> {
 public:
  explicit TScrollBox(QWidget* parent);

  // The widget that holds the controls; give it a layout, whose smallest
  // size is the room below which the box scrolls.
  QWidget* Content() const { return widget(); }
  // Fits the content to the room again at once, after a change of its
  // layout made while the box was being resized (a layout that turns from
  // side by side to one above the other as the room narrows).
  void Refit();
};

}  // namespace platform
