// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window layer's controls present themselves to assistive technology
// where Qt's defaults say too little: a form is a window (a frame) with its
// caption as name, not a nameless container; the grid names every cell, the
// corner cell included; an Announcement is a notification.
#pragma once

namespace platform {

// Registers the interfaces above with Qt's accessibility; once, after the
// QApplication exists. Qt asks the most recently installed factory first.
void InstallAccessibleInterfaces();

}  // namespace platform
