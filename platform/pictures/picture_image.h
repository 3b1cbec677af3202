// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture rendered into an image for the clipboard, where a worksheet or a
// slide takes it: painted at `size` (in the pixels a window counts) on white,
// with `pixel_ratio` image pixels to each, so that it stays sharp when
// printed or enlarged.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QPainter;
class QRect;

namespace platform {

// The picture that `paint` paints into the rectangle it is given; the image
// holds size × pixel_ratio pixels.
QImage PictureImage(const QSize& size, double pixel_ratio,
                    const std::function<void(QPainter&, const QRect&)>& paint);

}  // namespace platform
