/*
 * Draws the button pictures with QPainter instead of loading them. KindGlyph picks a drawing
 * function by kind, lets it paint on a transparent image, and builds an icon from that image and
 * the grey version that GreyedGlyph derives from it. The drawing functions use fixed coordinates
 * reaching to about 17.5, so they must be changed along with kGlyphSize.
 */
#include "platform/bit_btn_glyphs.h"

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

// The brush set for the head can stay on: lines and polylines are never filled.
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
  // drawArc takes sixteenths of a degree, and a span rather than an end angle: 110 to 225 gives
  // start 1760 and span 1840. `to` must exceed `from` to run counter-clockwise.
  p.drawArc(circle, static_cast<int>(from * 16), static_cast<int>((to - from) * 16));

  const double angle = to * std::numbers::pi / 180.0;
  // Angles count counter-clockwise but y grows downwards, hence the negated sine. At 225 degrees
  // this points left and down, and `along` points right and down.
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
  // The first arrow turned by 180 degrees. The end is 405 rather than 45, so that the span stays
  // positive.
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
  // Painted after the doorway and sharing its right edge at x = 10.5; the outline still uses the
  // frame pen.
  p.drawPolygon(QPolygonF({{10.5, 1.5}, {16.5, 3.5}, {16.5, 17.5}, {10.5, 16.5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(frame);
  p.drawEllipse(QPointF(15.0, 10.5), 0.9, 0.9);
}

// The picture in shades of grey, keeping its shape's inner contrast: dark
// parts mid grey, light parts a lighter grey.
QImage GreyShades(const QImage& picture) {
  // Premultiplied pixels hold colours already scaled by alpha, which would make soft edges too
  // dark. In plain ARGB32 the grey and the alpha can be set independently.
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      const QRgb pixel = result.pixel(x, y);
      // Maps black to 128 and white to 208; a grey of 102 becomes 128 + 32 = 160.
      const int grey = 128 + qGray(pixel) * 80 / 255;
      result.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
    }
  }
  return result;
}

QImage Silhouette(const QImage& picture, const QColor& color) {
  QImage result = picture;
  QPainter p(&result);
  // SourceIn keeps the alpha of the picture and replaces only its colour, so antialiased edges
  // stay soft.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(result.rect(), color);
  return result;
}

}  // namespace

QImage GreyedGlyph(const QImage& picture) {
  QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter p(&result);
  // The white copy goes first, one pixel right and down, so that only its rim shows beside the
  // grey picture and makes it look engraved. The result keeps the picture's size, so a shifted
  // pixel beyond the edge is cut off.
  p.drawImage(1, 1, Silhouette(picture, Qt::white));
  p.drawImage(0, 0, GreyShades(picture));
  return result;
}

QIcon KindGlyph(TBitBtnKind kind) {
  if (kind == TBitBtnKind::bkCustom) return QIcon();
  QImage picture(kGlyphSize, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    // The inner block ends the painter before the picture is read for the pixmaps.
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
      case TBitBtnKind::bkOK: DrawTick(p); break;
      case TBitBtnKind::bkCancel: DrawCross(p); break;
      case TBitBtnKind::bkIgnore: DrawWalker(p); break;
      case TBitBtnKind::bkRetry: DrawRetry(p); break;
      case TBitBtnKind::bkClose: DrawOpenDoor(p); break;
      case TBitBtnKind::bkCustom: break;
    }
  }
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
  // With a pixmap of its own for the disabled state, the icon does not fall back on the grey that
  // Qt would generate.
  icon.addPixmap(QPixmap::fromImage(GreyedGlyph(picture)), QIcon::Disabled);
  return icon;
}

}  // namespace platform
