// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The scroll box: smaller than its controls need, it scrolls, and brings a
// control that takes the focus into view however the focus comes; larger,
// its controls grow with it and no scroll bar shows. It never takes the
// focus itself.
#include "platform/controls/scroll_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace platform {
namespace {

class ScrollBoxTest : public ::testing::Test {
 protected:
  ScrollBoxTest() {
    auto* column = new QVBoxLayout(box_.Content());
    for (QLineEdit*& edit : edits_) {
      edit = new QLineEdit(box_.Content());
      edit->setMinimumSize(300, 30);
      column->addWidget(edit);
    }
    outside_ = new QLineEdit(&window_);
    auto* window_column = new QVBoxLayout(&window_);
    window_column->addWidget(outside_);
    window_column->addWidget(&box_, 1);
  }
  // The part of `edit` that the box's viewport shows.
  QRect Visible(QWidget* edit) {
    const QRect in_viewport(edit->mapTo(box_.viewport(), QPoint(0, 0)), edit->size());
    return in_viewport.intersected(box_.viewport()->rect());
  }

  QWidget window_;
  TScrollBox& box_ = *new TScrollBox(&window_);
  std::array<QLineEdit*, 12> edits_{};
  QLineEdit* outside_ = nullptr;
};

TEST_F(ScrollBoxTest, SmallerThanItsControlsItScrollsToTheOneWithTheFocus) {
  window_.resize(200, 200);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  EXPECT_EQ(box_.focusPolicy(), Qt::NoFocus);
  EXPECT_GT(box_.verticalScrollBar()->maximum(), 0);
  EXPECT_GT(box_.horizontalScrollBar()->maximum(), 0);

  // By Shift+Tab from outside the box to the last control, by Tab onwards,
  // and by a program's setFocus.
  outside_->setFocus();
  QTest::keyClick(outside_, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(edits_.back()->hasFocus());
  EXPECT_EQ(Visible(edits_.back()).height(), edits_.back()->height());
  edits_[0]->setFocus();
  EXPECT_EQ(Visible(edits_[0]).height(), edits_[0]->height());
  for (std::size_t i = 1; i < edits_.size(); ++i) {
    QTest::keyClick(edits_[i - 1], Qt::Key_Tab);
    ASSERT_TRUE(edits_[i]->hasFocus());
    EXPECT_EQ(Visible(edits_[i]).height(), edits_[i]->height()) << i;
  }
}

TEST_F(ScrollBoxTest, LargerThanItsControlsTheyGrowWithItAndNothingScrolls) {
  window_.resize(600, 900);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  EXPECT_EQ(box_.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(box_.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(box_.Content()->size(), box_.viewport()->size());
  EXPECT_GT(edits_[0]->width(), 500);
}

}  // namespace
}  // namespace platform
