// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/track_bar.h"

#include <QKeyEvent>

#include "platform/controls/announcement.h"
#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

// Reports each change of the slider's value to OnChange, whether it comes from the user or from
// SetPosition, and gives the vertical keys a direction of its own.
TTrackBar::TTrackBar(QWidget* parent) : TControl(parent), announcement_(new Announcement(this)) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  setSingleStep(1);
  setPageStep(10);
  connect(this, &QSlider::valueChanged, this, [this] {
    if (OnChange) RunHandler(OnChange);
  });
}

// A range that shuts out the present value moves it, which runs OnChange: at 80, a range of 0 to
// 50 gives 50.
void TTrackBar::SetRange(int min, int max) { setRange(min, max); }

// The value is held within the range, so set the range first.
void TTrackBar::SetPosition(int position) { setValue(position); }

void TTrackBar::SetAccessibleDescription(std::string_view description) {
  setAccessibleDescription(ToQString(description));
}

void TTrackBar::Announce(std::string_view text) { announcement_->Announce(ToQString(text)); }

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      // Up lowers the value and Down raises it: from 50, Up gives 49 and Page Down 60.
      case Qt::Key_Up: triggerAction(SliderSingleStepSub); return;
      case Qt::Key_Down: triggerAction(SliderSingleStepAdd); return;
      case Qt::Key_PageUp: triggerAction(SliderPageStepSub); return;
      case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); return;
      default: break;
    }
  }
  TControl::keyPressEvent(event);
}

}  // namespace platform
