// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the window names find the metric-compatible Liberation faces, at
// the sizes the window asks for, so that every text keeps its width.
#include "platform/controls/font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

namespace platform {
namespace {

TEST(FontTest, WindowFontsResolveToMetricCompatibleFaces) {
  const struct {
    TFont font;
    const char* family;  // the face it resolves to
  } kCases[] = {
      {{"MS Sans Serif", 11}, "Liberation Sans"},
      {{"Courier New", 11}, "Liberation Mono"},
      {{"Times New Roman", 11}, "Liberation Serif"},
      // The main window's own: the memos, the grid, the title and the
      // window's font, which the buttons show.
      {{"Courier New", 16, true}, "Liberation Mono"},
      {{"Courier New", 19, true}, "Liberation Mono"},
      {{"Times New Roman", 19, true, true}, "Liberation Serif"},
      {WindowFont(), "Liberation Sans"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.font.Name + " " + std::to_string(c.font.PixelHeight));
    const QFontInfo info(ToQFont(c.font));
    EXPECT_EQ(info.family().toStdString(), c.family);
    EXPECT_EQ(info.pixelSize(), c.font.PixelHeight);
  }
}

}  // namespace
}  // namespace platform
