// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TTrackBar: a horizontal slider over QSlider that picks a whole number
// between a minimum and a maximum. Its keys are those of the classic track
// bar: Left and Up one less, Right and Down one more, Page Up a page less,
// Page Down a page more, Home the minimum, End the maximum (Qt's own slider
// reads Up and Page Up as more). It tells a screen reader what its position
// stands for through its accessible description and, when the program asks,
// an announcement (as TStatusBar::Announce does).
#pragma once

#include <QSlider>
#include <functional>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class Announcement;

class TTrackBar : public TControl<QSlider> {
 public:
  explicit TTrackBar(QWidget* parent);

  int Max() const { return maximum(); }
  // Sets both ends; the position moves inside them if it must.
  void SetRange(int min, int max);
  int Position() const { return value(); }
  void SetPosition(int position);

  // Runs after every change of the position, by the user or the program; a
  // failure is shown in the error box.
  std::function<void()> OnChange;

  // What the position stands for, as a screen reader reads it with the
  // slider (Windows-1252).
  void SetAccessibleDescription(std::string_view description);
  // Tells a screen reader `text` (Windows-1252) at once, as a notification.
  void Announce(std::string_view text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Announcement* announcement_;
};

}  // namespace platform
