// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/picture_image.h"

#include <QPainter>
#include <QRect>
#include <cmath>

namespace platform {

// Renders a paint callback into a white image whose pixel count is scaled by the ratio, while the
// callback keeps working in unscaled coordinates.
QImage PictureImage(const QSize& size, double pixel_ratio,
                    const std::function<void(QPainter&, const QRect&)>& paint) {
  const QSize pixels(static_cast<int>(std::lround(size.width() * pixel_ratio)),
                     static_cast<int>(std::lround(size.height() * pixel_ratio)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // Set before the painter opens: 300 × 200 at ratio 2 is painted as such onto 600 × 400 pixels.
  image.setDevicePixelRatio(pixel_ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, QRect(QPoint(0, 0), size));
  return image;
}

}  // namespace platform
