// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar: panel texts stored at once and shown when the event loop
// runs, and the panels at the places their widths give.
#include "platform/controls/status_bar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QObject>
#include <QRect>
#include <QSizeGrip>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "tests/support/status_panel.h"

namespace platform {
namespace {

class StatusBarTest : public ::testing::Test {
 protected:
  StatusBarTest() { bar_.setGeometry(0, 0, 1126, 19); }
  TStatusBar bar_{nullptr, {150, 50, 150, 50, 50, 50, 50}};
};

TEST_F(StatusBarTest, PanelTextsAreStoredAtOnceAndShownWhenTheEventLoopRuns) {
  bar_.SetPanelText(0, "Zeichenzahl bereinigt");
  bar_.SetPanelText(1, "12");
  bar_.SetPanelText(3, "5");
  EXPECT_EQ(bar_.PanelText(1), "12");
  EXPECT_EQ(test_support::StatusPanel(bar_, 1)->text(), "");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(test_support::StatusPanel(bar_, 0)->text(), "Zeichenzahl bereinigt");
  EXPECT_EQ(test_support::StatusPanel(bar_, 1)->text(), "12");
  EXPECT_EQ(test_support::StatusPanel(bar_, 3)->text(), "5");
  EXPECT_EQ(test_support::StatusPanel(bar_, 2)->text(), "");
}

// The bar counts PanelChanged's receivers instead of asking Qt on every
// write: the count must follow every way a receiver comes and goes.
TEST_F(StatusBarTest, PanelChangedReachesTheReceiversThatAreConnectedAtTheWrite) {
  std::vector<QString> seen;
  auto listen = [&seen](const QString& who) {
    return [&seen, who](int index, const QString& text) {
      seen.push_back(who + " " + QString::number(index) + ":" + text);
    };
  };
  bar_.SetPanelText(1, "0");  // nobody listens
  auto first = std::make_unique<QObject>();
  QObject::connect(&bar_, &TStatusBar::PanelChanged, first.get(), listen("first"));
  const QMetaObject::Connection second =
      QObject::connect(&bar_, &TStatusBar::PanelChanged, listen("second"));
  bar_.SetPanelText(1, "1");
  QObject::disconnect(second);
  bar_.SetPanelText(3, "2");
  first.reset();  // a receiver destroyed takes its connection along
  bar_.SetPanelText(1, "3");
  QObject third;
  QObject::connect(&bar_, &TStatusBar::PanelChanged, &third, listen("third"));
  bar_.SetPanelText(1, "4");
  bar_.SetPanelText(1, "4");  // the same text is no change
  EXPECT_EQ(seen, (std::vector<QString>{"first 1:1", "second 1:1", "first 3:2", "third 1:4"}));
}

// With the main window's widths and bar: the panels stand side by side from
// the left edge at their widths, as high as the bar and sunken, the last
// reaching to the size grip; a wider bar widens only the last, both at once
// and after the bar's layout has run again.
TEST(StatusBarPlacementTest, PanelsSitWhereTheWidthsPutThemAndTheLastTakesTheRest) {
  QWidget window;
  window.resize(1126, 618);
  TStatusBar bar(&window, {150, 50, 150, 50, 50, 50, 50});
  bar.SetBounds(0, 599, 1126, 19);
  window.show();
  QCoreApplication::processEvents();
  bar.layout()->activate();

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
  const int last_width = test_support::StatusPanel(bar, 6)->width();
  EXPECT_GT(last_width, 400);

  bar.resize(1300, 19);
  for (const char* when : {"at once", "after the layout ran"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(test_support::StatusPanel(bar, 1)->width(), 50);
    EXPECT_EQ(test_support::StatusPanel(bar, 5)->geometry(), QRect(450, 0, 50, 19));
    EXPECT_EQ(test_support::StatusPanel(bar, 6)->geometry().left(), 500);
    EXPECT_EQ(test_support::StatusPanel(bar, 6)->geometry().right() + 1,
              bar.width() - grip->sizeHint().width());
    EXPECT_EQ(test_support::StatusPanel(bar, 6)->width(), last_width + 174);
    bar.layout()->activate();
  }
}

}  // namespace
}  // namespace platform
