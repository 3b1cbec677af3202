// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TMessageBoxes: what a command needs to show a message box over the
// application's windows: the box itself, and the application's stay-on-top
// windows taken out of the top-most band around it, so that none covers it.
// The application object provides it; a command is handed it with the
// controls it works on, so that it needs no global and a test can watch it.
#pragma once

#include <string_view>

#include "platform/application/message_box.h"

namespace platform {

class TMessageBoxes {
 public:
  virtual ~TMessageBoxes() = default;

  // Shows a modal box owned by the main form, with the given text, caption
  // and flags (message_box.h); returns when the user closes it.
  virtual void MessageBox(std::string_view text, std::string_view caption, unsigned flags) = 0;
  // Takes the application's other stay-on-top windows out of the top-most
  // band before a box; calls nest, and only the outermost one moves windows.
  virtual void NormalizeTopMosts() = 0;
  // Undoes one NormalizeTopMosts after the box.
  virtual void RestoreTopMosts() = 0;
};

}  // namespace platform
