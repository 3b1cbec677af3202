// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pictures/bit_btn_glyphs.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

QPen StrokePen(const QColor& color, qreal width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawTick(QPainter& p) {
  p.setPen(StrokePen(QColor(0, 128, 0), 2.8));
  p.drawPolyline(QPolygonF({{3.5, 9.5}, {7.5, 13.5}, {14.5, 4.0}}));
}

void DrawCross(QPainter& p) {
  p.setPen(StrokePen(QColor(204, 0, 0), 2.8));
  p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
  p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
}

void DrawWalker(QPainter& p) {
  const QColor ink(0, 0, 128);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(10.5, 2.8), 1.9, 1.9);
  p.setPen(StrokePen(ink, 2.0));
  p.drawLine(QPointF(10.0, 5.5), QPointF(8.5, 10.5));                    // body
  p.drawPolyline(QPolygonF({{5.5, 8.5}, {7.5, 6.5}, {10.0, 6.0}}));      // back arm
  p.drawPolyline(QPolygonF({{10.0, 6.0}, {12.0, 8.5}, {14.0, 9.0}}));    // front arm
  p.drawPolyline(QPolygonF({{8.5, 10.5}, {11.0, 13.0}, {12.0, 16.5}}));  // front leg
  p.drawPolyline(QPolygonF({{8.5, 10.5}, {7.0, 13.5}, {4.0, 15.5}}));    // back leg
}

// An arc of the circle around (9, 9) from `from` to `to` degrees, counter-
// clockwise, with an arrowhead beyond its end.
void DrawCirclingArrow(QPainter& p, const QColor& ink, double from, double to) {
  constexpr double kRadius = 5.5;
  const QPointF centre(9.0, 9.0);
  p.setPen(StrokePen(ink, 2.0));
  p.setBrush(Qt::NoBrush);
  const QRectF circle(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);
  p.drawArc(circle, static_cast<int>(from * 16), static_cast<int>((to - from) * 16));

  const double angle = to * std::numbers::pi / 180.0;
  const QPointF outward(std::cos(angle), -std::sin(angle));
  const QPointF along(-std::sin(angle), -std::cos(angle));  // direction of travel
  const QPointF base = centre + outward * kRadius;
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF({base + along * 4.5, base + outward * 3.5, base - outward * 3.5}));
}

void DrawRetry(QPainter& p) {
  const QColor ink(0, 128, 0);
  DrawCirclingArrow(p, ink, 110, 225);
  DrawCirclingArrow(p, ink, 290, 405);
}

void DrawOpenDoor(QPainter& p) {
  const QColor frame(64, 64, 64);
  // The doorway, dark behind the open door.
  p.setPen(QPen(frame, 1.0));
  p.setBrush(QColor(0, 0, 64));
  p.drawRect(QRectF(2.5, 1.5, 8.0, 15.0));
  // The door leaf, swung out towards the viewer on its right-hand hinge.
  p.setBrush(QColor(200, 150, 60));
  p.drawPolygon(QPolygonF({{10.5, 1.5}, {16.5, 3.5}, {16.5, 17.5}, {10.5, 16.5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(frame);
  p.drawEllipse(QPointF(15.0, 10.5), 0.9, 0.9);
}

// The picture in shades of grey, keeping its shape's inner contrast: dark
// parts mid grey, light parts a lighter grey.
QImage GreyShades(const QImage& picture) {
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      const QRgb pixel = result.pixel(x, y);
      const int grey = 128 + qGray(pixel) * 80 / 255;
      result.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
    }
  }
  return result;
}

QImage Silhouette(const QImage& picture, const QColor& color) {
  QImage result = picture;
  QPainter p(&result);
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(QRectF(QPointF(0, 0), result.deviceIndependentSize()), color);
  return result;
}

// The kind's picture drawn for `size` device pixels: the 18-pixel drawing,
// scaled as vector graphics before it is rasterised, so that it stays sharp
// at any device pixel ratio. Its own ratio is the scale, so that the greyed
// image offsets its shadow by one picture pixel.
QImage DrawnGlyph(TBitBtnKind kind, const QSize& size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  const qreal scale = qreal(size.width()) / kGlyphSize;
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // At 1x the picture is drawn without any transformation, pixel for pixel
    // as it always was.
    if (size.width() != kGlyphSize || size.height() != kGlyphSize) {
      p.scale(scale, qreal(size.height()) / kGlyphSize);
    }
    switch (kind) {
      case TBitBtnKind::bkOK: DrawTick(p); break;
      case TBitBtnKind::bkCancel: DrawCross(p); break;
      case TBitBtnKind::bkIgnore: DrawWalker(p); break;
      case TBitBtnKind::bkRetry: DrawRetry(p); break;
      case TBitBtnKind::bkClose: DrawOpenDoor(p); break;
      case TBitBtnKind::bkCustom: break;
    }
  }
  picture.setDevicePixelRatio(scale);
  return picture;
}

// The disabled look of `picture`: its shape in greys over a white shadow one
// picture pixel (the image's device pixel ratio in device pixels) away.
QImage GreyedGlyph(const QImage& picture) {
  QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
  result.setDevicePixelRatio(picture.devicePixelRatio());
  result.fill(Qt::transparent);
  QPainter p(&result);
  // Offsets in picture pixels: the painter works in device-independent
  // pixels of the image's ratio.
  p.drawImage(QPointF(1, 1), Silhouette(picture, Qt::white));
  p.drawImage(QPointF(0, 0), GreyShades(picture));
  return result;
}

// Draws the kind's picture afresh for each size and device pixel ratio the
// button asks for, instead of scaling one 18-pixel image.
class GlyphEngine : public QIconEngine {
 public:
  explicit GlyphEngine(TBitBtnKind kind) : kind_(kind) {}

  QIconEngine* clone() const override { return new GlyphEngine(kind_); }
  QString key() const override { return QStringLiteral("tavik-bitbtn-glyph"); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(kGlyphSize, kGlyphSize)};
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // `size` is in device pixels; QIcon sets the ratio of the result.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
    if (size.isEmpty()) return QPixmap();
    QImage picture = DrawnGlyph(kind_, size);
    if (mode == QIcon::Disabled) picture = GreyedGlyph(picture);
    QPixmap result = QPixmap::fromImage(picture);
    result.setDevicePixelRatio(1.0);
    return result;
  }

 private:
  TBitBtnKind kind_;
};

}  // namespace

QIcon KindGlyph(TBitBtnKind kind) {
  if (kind == TBitBtnKind::bkCustom) return QIcon();
  return QIcon(new GlyphEngine(kind));
}

}  // namespace platform
