// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking the application's own stay-on-top windows out of the top-most band
// while a message box is open, so that none of them covers the box, and
// putting them back afterwards.
#pragma once

#include <QPointer>
#include <vector>

class QWidget;

namespace platform {

class TopMostWindows {
 public:
  // Takes every visible or hidden stay-on-top window out of the band, except
  // `spared` (the main window), popups and tooltips. Calls nest and are
  // counted; only the outermost one moves windows.
  void Normalize(const QWidget* spared);
  // Undoes one Normalize; the outermost call puts the windows back. A call
  // without a Normalize to undo does nothing.
  void Restore();

 private:
  int level_ = 0;
  // The windows that the outermost Normalize took out of the band.
  std::vector<QPointer<QWidget>> lowered_;
};

}  // namespace platform
