// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the button kinds, as a button shows them: greyed when the
// button is disabled, and drawn anew for a device pixel ratio of 2.
#include "platform/pictures/bit_btn_glyphs.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "platform/controls/bit_btn.h"

namespace platform {
namespace {

TEST(BitBtnKindTest, DisabledPictureIsGrey) {
  TBitBtn button(nullptr);
  button.SetKind(TBitBtnKind::bkOK);
  const QImage normal = button.icon().pixmap(18, 18, QIcon::Normal).toImage();
  const QImage greyed = button.icon().pixmap(18, 18, QIcon::Disabled).toImage();
  int coloured = 0;
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      const QColor n = normal.pixelColor(x, y);
      const QColor g = greyed.pixelColor(x, y);
      if (n.alpha() > 128 && n.hsvSaturation() > 128) ++coloured;
      if (g.alpha() > 128) {
        EXPECT_LT(g.hsvSaturation(), 16) << x << "," << y;
      }
    }
  }
  EXPECT_GT(coloured, 10);
}

// At a scale factor of 2 the pictures have 36 x 36 device pixels of their
// own drawing: sharper than the 18-pixel picture scaled up, which is what a
// button showed before.
TEST(BitBtnKindTest, PicturesAreDrawnForTheDevicePixelRatio) {
  for (TBitBtnKind kind : {TBitBtnKind::bkOK, TBitBtnKind::bkCancel, TBitBtnKind::bkClose,
                           TBitBtnKind::bkIgnore, TBitBtnKind::bkRetry}) {
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      SCOPED_TRACE(static_cast<int>(kind) * 10 + mode);
      TBitBtn button(nullptr);
      button.SetKind(kind);
      const QPixmap sharp = button.icon().pixmap(QSize(18, 18), 2.0, mode);
      EXPECT_EQ(sharp.size(), QSize(36, 36));
      EXPECT_EQ(sharp.devicePixelRatio(), 2.0);

      const QImage drawn = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage scaled = button.icon()
                                .pixmap(QSize(18, 18), 1.0, mode)
                                .toImage()
                                .scaled(36, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32);
      int different = 0;
      for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
          const QRgb a = drawn.pixel(x, y);
          const QRgb b = scaled.pixel(x, y);
          if (std::abs(qAlpha(a) - qAlpha(b)) > 48 || std::abs(qGray(a) - qGray(b)) > 48) {
            ++different;
          }
        }
      }
      EXPECT_GT(different, 36) << "looks like the 1x picture scaled up";
    }
  }
}

}  // namespace
}  // namespace platform
