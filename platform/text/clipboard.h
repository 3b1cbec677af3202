// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The system clipboard's text, in the program's Windows-1252, and its
// image. The program writes no files; copying is how its tables reach a
// spreadsheet and its pictures a worksheet.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace platform {

void SetClipboardText(std::string_view text);
std::string ClipboardText();

void SetClipboardImage(const QImage& image);
// The clipboard's image; a null image when it holds none.
QImage ClipboardImage();

}  // namespace platform
