// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/string_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "platform/controls/failure.h"
#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

// The code-table grid: 4 columns of 70 pixels, 33 rows of 25, about 17 in view.
class StringGridTest : public ::testing::Test {
 protected:
  // Row 0 gets the four heads and column 0 the numbers 1 to 32, so a body row's label equals its
  // grid row. The body stays empty, and a test that needs body text writes it itself.
  StringGridTest() {
    grid_.SetDefaultColWidth(70);
    grid_.SetDefaultRowHeight(25);
    // The 32 body rows take 32 * 25 = 800 pixels, more than the 457 given here, so the grid has to
    // scroll vertically.
    grid_.resize(321, 457);
    const std::string_view heads[] = {"Index", "Zeichen", "Anzahl", "Binär"_win1252};
    for (int col = 0; col < 4; ++col) grid_.SetCell(col, 0, heads[col]);
    for (int row = 1; row < 33; ++row) grid_.SetCell(0, row, std::to_string(row));
  }

  // Grid coordinates count the fixed cells, the model's do not, hence the minus one on both. Only
  // a col and row of at least 1 name a body cell; a 0 gives an invalid index and an empty
  // rectangle. The result is in viewport coordinates, so it moves as the grid scrolls.
  QRect CellRect(int col, int row) const {
    return grid_.visualRect(grid_.model()->index(row - 1, col - 1));
  }

  TStringGrid grid_{nullptr, 4, 33};
};

TEST_F(StringGridTest, CellsMapOntoFixedRowColumnAndBody) {
  EXPECT_EQ(grid_.ColCount(), 4);
  EXPECT_EQ(grid_.RowCount(), 33);
  // Grid cell (3, 32) is the last one in both directions and lands in item (31, 2): row first, and
  // each index one less.
  grid_.SetCell(1, 32, "#");
  grid_.SetCell(3, 32, "010001");
  grid_.SetCell(2, 1, "");

  EXPECT_EQ(grid_.Cell(0, 0), "Index");
  EXPECT_EQ(grid_.Cell(3, 0), "Binär"_win1252);
  EXPECT_EQ(grid_.Cell(0, 32), "32");
  EXPECT_EQ(grid_.Cell(1, 32), "#");
  EXPECT_EQ(grid_.Cell(2, 1), "");
  // What the widget shows: heads in the headers, the rest in the items.
  EXPECT_EQ(grid_.horizontalHeaderItem(2)->text(), QStringLiteral("Binär"));
  EXPECT_EQ(grid_.verticalHeaderItem(31)->text(), "32");
  EXPECT_EQ(grid_.item(31, 2)->text(), "010001");
  // Valid columns are 0 to 3 and valid rows 0 to 32, so both calls are exactly one past the end,
  // once for writing and once for reading.
  EXPECT_THROW(grid_.SetCell(4, 0, "x"), Failure);
  EXPECT_THROW(grid_.Cell(0, 33), Failure);
}

TEST_F(StringGridTest, CellsHaveTheGivenSizes) {
  // Column 0 and row 0 must follow the default sizes too, although they are a header's width and
  // height and not sections of the table.
  EXPECT_EQ(grid_.verticalHeader()->width(), 70);
  EXPECT_EQ(grid_.horizontalHeader()->height(), 25);
  EXPECT_EQ(grid_.columnWidth(2), 70);
  EXPECT_EQ(grid_.rowHeight(31), 25);
}

TEST_F(StringGridTest, HeadingsStayInViewWhenScrolledToTheBottom) {
  grid_.show();
  QCoreApplication::processEvents();
  grid_.scrollToBottom();
  QCoreApplication::processEvents();

  // Without a scroll range the next check would hold trivially, with value and maximum both 0.
  ASSERT_GT(grid_.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(grid_.verticalScrollBar()->value(), grid_.verticalScrollBar()->maximum());
  // Viewport coordinates start at 0 below the heading, so a negative bottom means that the whole
  // row lies above the visible part.
  EXPECT_LT(CellRect(1, 1).bottom(), 0);  // the first body row scrolled away
  EXPECT_TRUE(grid_.viewport()->rect().contains(CellRect(3, 32)));
  EXPECT_TRUE(grid_.horizontalHeader()->isVisible());
  EXPECT_EQ(grid_.horizontalHeader()->geometry().top(), grid_.frameWidth());
  // The fixed column scrolls with the rows: its first visible number matches.
  EXPECT_EQ(grid_.verticalHeader()->logicalIndexAt(0), grid_.rowAt(0));
}

TEST_F(StringGridTest, CornerCellPaintsItsText) {
  grid_.show();
  QCoreApplication::processEvents();
  // The corner belongs to neither header: its column comes from the vertical header's x and width,
  // its row from the horizontal header's y and height.
  const QRect corner(grid_.verticalHeader()->x(), grid_.horizontalHeader()->y(),
                     grid_.verticalHeader()->width(), grid_.horizontalHeader()->height());
  const QImage with_text = grid_.grab(corner).toImage();
  // Only cell (0, 0) changes between the two grabs, so a difference in the pixels comes from its
  // text being painted.
  grid_.SetCell(0, 0, "");
  QCoreApplication::processEvents();
  const QImage without_text = grid_.grab(corner).toImage();
  EXPECT_NE(with_text, without_text);
}

TEST_F(StringGridTest, CellsCanBeSelectedButNotEdited) {
  grid_.show();
  QCoreApplication::processEvents();
  grid_.SetCell(2, 3, "7");
  const QPoint cell = CellRect(2, 3).center();
  QTest::mouseClick(grid_.viewport(), Qt::LeftButton, {}, cell);
  // Grid cell (2, 3) is table row 2, column 1.
  EXPECT_EQ(grid_.currentRow(), 2);
  EXPECT_EQ(grid_.currentColumn(), 1);
  // Double click and F2 are the usual ways to open an editor in a Qt item view, which for text
  // would appear as a QLineEdit inside the grid.
  QTest::mouseDClick(grid_.viewport(), Qt::LeftButton, {}, cell);
  QTest::keyClick(grid_.viewport(), Qt::Key_F2);
  EXPECT_EQ(grid_.findChild<QLineEdit*>(), nullptr);
  EXPECT_EQ(grid_.Cell(2, 3), "7");
}

TEST_F(StringGridTest, FixedCellsCannotBeSelected) {
  grid_.show();
  QCoreApplication::processEvents();
  QHeaderView* rows = grid_.verticalHeader();
  // Section 4 is grid row 5; the 5 pixels put the click inside that section instead of on its
  // upper edge.
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                    QPoint(rows->width() / 2, rows->sectionViewportPosition(4) + 5));
  EXPECT_TRUE(grid_.selectedItems().isEmpty());
}

// Column 0 and row 0 are the headers; the rest map one place inwards.
TEST_F(StringGridTest, SingleColumnsAndRowsTakeTheirOwnSizes) {
  grid_.SetColWidth(0, 90);
  grid_.SetColWidth(2, 120);
  grid_.SetRowHeight(0, 44);
  grid_.SetRowHeight(3, 30);
  EXPECT_EQ(grid_.verticalHeader()->width(), 90);
  EXPECT_EQ(grid_.columnWidth(1), 120);
  // The neighbours of the changed column and row must keep the defaults of 70 and 25.
  EXPECT_EQ(grid_.columnWidth(0), 70);
  EXPECT_EQ(grid_.horizontalHeader()->height(), 44);
  EXPECT_EQ(grid_.rowHeight(2), 30);
  EXPECT_EQ(grid_.rowHeight(1), 25);
  // One index past the last column and one below zero: both ends are refused.
  EXPECT_THROW(grid_.SetColWidth(4, 10), Failure);
  EXPECT_THROW(grid_.SetRowHeight(-1, 10), Failure);
}

}  // namespace
}  // namespace platform
