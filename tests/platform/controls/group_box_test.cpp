// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The group box as the window's platform draws it, where the style's own
// drawing differs: the caption in a gap of the etched frame line, read from
// grabbed pixels, and nothing inside moved by it.
#include "platform/controls/group_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/controls/font.h"
#include "platform/controls/static_text.h"

namespace platform {
namespace {

class GroupBoxLookTest : public ::testing::Test {
 protected:
  GroupBoxLookTest() {
    window_.setFont(ToQFont(WindowFont()));
    window_.resize(720, 400);
    box_.SetBounds(8, 8, 697, 369);
    box_.SetCaption("Ein- und Ausgabe Parameter");
    child_.SetCaption("bereinigte Zeichenzahl");
    child_.SetPosition(464, 16);
    window_.show();
  }

  QWidget window_;
  TGroupBox& box_ = *new TGroupBox(&window_);
  TStaticText& child_ = *new TStaticText(&box_);
};

TEST_F(GroupBoxLookTest, CaptionSitsInAGapOfTheEtchedLineThroughItsMiddle) {
  const QImage image = box_.grab().toImage();
  const QRgb dark = box_.palette().color(QPalette::Dark).rgb();
  const QRgb light = box_.palette().color(QPalette::Light).rgb();
  const QRgb face = box_.palette().color(box_.backgroundRole()).rgb();
  ASSERT_NE(dark, light);

  // Right of the caption: the box's own colour down to the etched top line,
  // dark over light; no second frame of the style.
  const int x = box_.width() - 10;
  int top = 0;
  while (top < box_.height() && image.pixel(x, top) == face) ++top;
  EXPECT_EQ(image.pixel(x, top), dark);
  EXPECT_EQ(image.pixel(x, top + 1), light);
  EXPECT_EQ(top, box_.FrameTop());
  // The line runs through the caption's middle row.
  const QRect caption = box_.CaptionRect();
  EXPECT_EQ(caption.topLeft(), QPoint(8, 0));
  const int middle = caption.top() + caption.height() / 2;
  EXPECT_GE(middle, top);
  EXPECT_LE(middle, top + 1);
  // The sides and the bottom are etched too.
  EXPECT_EQ(image.pixel(0, box_.height() / 2), dark);
  EXPECT_EQ(image.pixel(1, box_.height() / 2), light);
  EXPECT_EQ(image.pixel(x, box_.height() - 1), light);

  // Across the caption the line is cut: text on the box's colour, never the
  // light line (antialiased text on the face colour is never lighter).
  for (int cx = caption.left(); cx <= caption.right(); ++cx)
    EXPECT_NE(image.pixel(cx, top + 1), light) << "column " << cx;
  // Left of the caption, and right of it, the line is whole.
  for (int lx = 2; lx < caption.left(); ++lx) EXPECT_EQ(image.pixel(lx, top + 1), light);
  EXPECT_EQ(image.pixel(caption.right() + 2, top + 1), light);
}

TEST_F(GroupBoxLookTest, NothingInsideMovesAndTheFirstRowIsBelowTheLine) {
  // The first row of controls sits 16 pixels down, as the window places it.
  EXPECT_LT(box_.FrameTop() + 1, child_.y());
  EXPECT_EQ(child_.pos(), QPoint(464, 16));
  EXPECT_EQ(box_.geometry(), QRect(8, 8, 697, 369));
}

}  // namespace
}  // namespace platform
