// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/win1252.h"

namespace platform {

// Passes text and images to and from Qt's application-wide clipboard, converting text from
// Windows-1252 on the way out and back on the way in; the QGuiApplication must exist first.
void SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string ClipboardText() { return ToWin1252(QGuiApplication::clipboard()->text()); }

void SetClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

}  // namespace platform
