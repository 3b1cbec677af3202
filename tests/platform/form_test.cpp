/*
 * Checks that a form passes its caption and placement on to the Qt window, and that resizing it
 * moves and stretches its status bar but leaves other controls alone.
 */
#include "platform/controls/form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/controls/bit_btn.h"
#include "platform/controls/status_bar.h"
#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

TEST(FormTest, CaptionAndPlacement) {
  TForm form;
  // The caption ends in a space and holds an umlaut; both must survive in the form and in the
  // window title.
  form.SetCaption("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  form.SetPlacement(254, 116, 1126, 618);
  EXPECT_EQ(form.Caption(), "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  EXPECT_EQ(form.windowTitle(),
            QStringLiteral("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "));
  EXPECT_EQ(form.pos(), QPoint(254, 116));
  EXPECT_EQ(form.size(), QSize(1126, 618));
}

TEST(FormTest, OnlyTheStatusBarFollowsTheWindowSize) {
  TForm form;
  form.SetPlacement(0, 0, 1126, 618);
  auto* button = new TBitBtn(&form);
  button->SetBounds(8, 88, 193, 25);
  auto* bar = new TStatusBar(&form, {150, 50, 150, 50, 50, 50, 50});
  bar->SetBounds(0, 599, 1126, 19);
  form.SetStatusBar(*bar);
  // Shown before it is resized, since Qt holds back resize events for hidden widgets.
  form.show();

  form.resize(1300, 700);
  QCoreApplication::sendPostedEvents();
  // The bar keeps its height of 19 and sits at the bottom: 700 - 19 = 681, and for the smaller
  // window below 500 - 19 = 481.
  EXPECT_EQ(bar->geometry(), QRect(0, 681, 1300, 19));
  EXPECT_EQ(button->geometry(), QRect(8, 88, 193, 25));

  form.resize(900, 500);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(bar->geometry(), QRect(0, 481, 900, 19));
}

}  // namespace
}  // namespace platform
