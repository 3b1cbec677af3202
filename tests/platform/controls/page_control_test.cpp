// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The page control: pages in the order added, one shown at a time, Ctrl+Tab
// and its reverse going round, Alt with a caption's letter bringing that
// page, and OnChange once for every change and never for none.
#include "platform/controls/page_control.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

class PageControlTest : public ::testing::Test {
 protected:
  PageControlTest() {
    window_.resize(400, 300);
    pages_.resize(400, 300);
    for (const std::string_view caption :
         {"Kenn&zahlen"_win1252, "&Tabelle"_win1252, "&Anteile"_win1252, "Co&debäume"_win1252}) {
      shown_.push_back(pages_.AddPage(caption));
    }
    pages_.OnChange = [this] { changes_.push_back(pages_.ActivePageIndex()); };
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QWidget window_;
  TPageControl& pages_ = *new TPageControl(&window_);
  std::vector<QWidget*> shown_;
  std::vector<int> changes_;
};

TEST_F(PageControlTest, ShowsOnePageAtATimeInTheOrderAdded) {
  ASSERT_EQ(pages_.count(), 4);
  EXPECT_EQ(ToWin1252(pages_.tabText(3)), "Co&debäume"_win1252);
  for (int index = 0; index < 4; ++index) {
    pages_.SetActivePageIndex(index);
    for (int page = 0; page < 4; ++page) {
      EXPECT_EQ(shown_[static_cast<std::size_t>(page)]->isVisible(), page == index) << index;
    }
  }
}

TEST_F(PageControlTest, NextAndPreviousGoRoundAndEachChangeIsReportedOnce) {
  const struct {
    bool forward;
    int expected;
  } steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 0}, {false, 3}, {false, 2}};
  for (const auto& step : steps) pages_.SelectNextPage(step.forward);
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 3, 0, 3, 2}));
  pages_.SetActivePageIndex(2);  // no change, no report
  EXPECT_EQ(changes_.size(), 6U);
}

TEST_F(PageControlTest, AltWithACaptionsLetterBringsItsPage) {
  const struct {
    Qt::Key key;
    int page;
  } keys[] = {{Qt::Key_T, 1}, {Qt::Key_D, 3}, {Qt::Key_Z, 0}, {Qt::Key_A, 2}};
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  for (const auto& k : keys) {
    QTest::keyClick(&window_, k.key, Qt::AltModifier);
    EXPECT_EQ(pages_.ActivePageIndex(), k.page) << k.page;
  }
}

}  // namespace
}  // namespace platform
