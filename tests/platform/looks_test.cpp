// How the controls look where the style's own drawing differs from the
// window's platform: the group box's caption in its frame line, the status
// bar's panels at the places their widths give, and scroll bars that keep
// the application's colours inside a coloured memo. Read from the widgets'
// geometry and from grabbed pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSizeGrip>

#include "platform/controls/font.h"
#include "platform/controls/group_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/static_text.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/string_grid.h"
#include "tests/support/status_panel.h"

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

TEST(StatusBarLookTest, PanelsSitWhereTheWidthsPutThemAndFillTheBarsHeight) {
  QWidget window;
  window.resize(1126, 618);
  TStatusBar bar(&window, {150, 50, 150, 50, 50, 50, 50});
  bar.SetBounds(0, 599, 1126, 19);
  window.show();
  QCoreApplication::processEvents();

  const int lefts[] = {0, 150, 200, 350, 400, 450, 500};
  const int widths[] = {150, 50, 150, 50, 50, 50};
  const QSizeGrip* grip = bar.findChild<QSizeGrip*>();
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(grip->geometry().right(), bar.width() - 1);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const QRect panel = test_support::StatusPanel(bar, i)->geometry();
    EXPECT_EQ(panel.left(), lefts[i]);
    EXPECT_EQ(panel.top(), 0);
    EXPECT_EQ(panel.height(), 19);
    if (i < 6) {
      EXPECT_EQ(panel.width(), widths[i]);
    } else {
      // The last reaches to the right end, beside the size grip.
      EXPECT_EQ(panel.right() + 1, grip->geometry().left());
    }
    EXPECT_EQ(test_support::StatusPanel(bar, i)->frameStyle(), QFrame::Panel | QFrame::Sunken);
  }

  bar.resize(1300, 19);
  EXPECT_EQ(test_support::StatusPanel(bar, 5)->geometry(), QRect(450, 0, 50, 19));
  EXPECT_EQ(test_support::StatusPanel(bar, 6)->geometry().left(), 500);
  EXPECT_EQ(test_support::StatusPanel(bar, 6)->geometry().right() + 1,
            bar.width() - grip->sizeHint().width());
}

// Every role of every group of `widget`'s palette is the application's.
void ExpectApplicationPalette(const QWidget& widget) {
  const QPalette application = QApplication::palette(&widget);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      EXPECT_EQ(widget.palette().color(group, r), application.color(group, r))
          << "group " << group << ", role " << role;
    }
  }
}

TEST(ScrollBarLookTest, ScrollBarsOfAColouredMemoKeepTheApplicationsColours) {
  TMemo memo(nullptr);
  memo.SetColor(QColor(0, 0, 128));
  memo.SetFont(TFont{"Courier New", 16, true, false, QColor(255, 255, 0)});
  ASSERT_EQ(memo.palette().color(QPalette::Text), QColor(255, 255, 0));
  ExpectApplicationPalette(*memo.verticalScrollBar());
  ExpectApplicationPalette(*memo.horizontalScrollBar());

  // Colours given in the other order, as another control might.
  TMemo other(nullptr);
  other.SetFont(TFont{"Courier New", 16, true, false, QColor(255, 255, 255)});
  other.SetColor(QColor(0, 128, 0));
  ExpectApplicationPalette(*other.verticalScrollBar());
}

}  // namespace
}  // namespace platform
