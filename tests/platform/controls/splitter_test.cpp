// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The splitter: room beyond what its controls need goes to them by their
// stretch, and no drag takes a control below its smallest size.
#include "platform/controls/splitter.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace platform {
namespace {

TEST(SplitterTest, SharesTheRoomByStretchAndKeepsEveryControlAtItsSmallest) {
  TSplitter splitter(nullptr, Qt::Horizontal);
  auto* narrow = new QWidget;
  auto* wide = new QWidget;
  narrow->setMinimumWidth(50);
  wide->setMinimumWidth(50);
  splitter.Add(narrow, 1);
  splitter.Add(wide, 3);
  splitter.resize(100 + splitter.handleWidth(), 100);
  splitter.show();
  splitter.resize(500 + splitter.handleWidth(), 100);
  // Qt shares by stretch and size hints: roughly three to one.
  EXPECT_GT(narrow->width(), 50);
  EXPECT_GT(wide->width() - 50, 2 * (narrow->width() - 50));

  // As if the bar were dragged all the way to either side.
  for (const QList<int>& sizes : {QList<int>{0, 500}, QList<int>{500, 0}}) {
    splitter.setSizes(sizes);
    EXPECT_GE(narrow->width(), 50);
    EXPECT_GE(wide->width(), 50);
  }
}

}  // namespace
}  // namespace platform
