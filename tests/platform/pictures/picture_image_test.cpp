// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture as an image for the clipboard: the pixels of its size times the
// ratio, on white, with the picture painted over the whole of it in the
// window's pixels; and through the clipboard it arrives whole.
#include "platform/pictures/picture_image.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/text/clipboard.h"

namespace platform {
namespace {

TEST(PictureImageTest, PaintsTheWholeSizeAtTheRatioOnWhite) {
  QRect given;
  const QImage image =
      PictureImage(QSize(300, 100), 2.0, [&](QPainter& painter, const QRect& area) {
        given = area;
        painter.fillRect(QRect(area.left(), area.top(), area.width() / 2, area.height()), Qt::red);
      });
  EXPECT_EQ(given, QRect(0, 0, 300, 100));
  EXPECT_EQ(image.size(), QSize(600, 200));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(image.pixelColor(299, 199), QColor(Qt::red));  // the left half, in image pixels
  EXPECT_EQ(image.pixelColor(300, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(599, 199), QColor(Qt::white));

  SetClipboardImage(image);
  const QImage copied = ClipboardImage();
  ASSERT_EQ(copied.size(), image.size());
  EXPECT_EQ(copied.pixelColor(10, 10), QColor(Qt::red));
}

}  // namespace
}  // namespace platform
