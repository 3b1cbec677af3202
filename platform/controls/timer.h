// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TTimer: a clock that runs a handler at a fixed interval while it is
// enabled, over QTimer. It starts disabled.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class TTimer : public QObject {
 public:
  // Owned by `owner`, as the controls are by their parents.
  explicit TTimer(QObject* owner);

  int Interval() const { return timer_.interval(); }
  // Milliseconds between two runs; a running timer starts its interval anew.
  void SetInterval(int milliseconds);
  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool enabled);

  // Runs at every tick; a failure is shown in the error box and stops the
  // timer, so that the box is not shown again at the next tick.
  std::function<void()> OnTimer;

 private:
  QTimer timer_;
};

}  // namespace platform
