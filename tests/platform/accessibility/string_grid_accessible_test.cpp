// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is shown of the string grid: every cell, the
// fixed ones included, named by its text, and a table interface over the
// cells below and right of the fixed ones.
#include "platform/accessibility/string_grid_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <string>

#include "platform/controls/string_grid.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/accessible_interface.h"
#include "tests/support/active_window.h"

namespace platform {
namespace {

using test_support::Accessible;

class GridAccessibilityTest : public ::testing::Test {
 protected:
  GridAccessibilityTest() {
    grid_.SetBounds(0, 0, 321, 457);
    const std::string_view heads[] = {"Index", "Zeichen", "Anzahl", "Binär"_win1252};
    for (int col = 0; col < 4; ++col) grid_.SetCell(col, 0, heads[col]);
    for (int row = 1; row < 33; ++row) {
      grid_.SetCell(0, row, std::to_string(row));
      // Appended, not "Z" + ...: GCC 12 reports a false -Wrestrict overlap
      // for operator+(const char*, std::string&&).
      grid_.SetCell(1, row, std::string("Z").append(std::to_string(row)));
      grid_.SetCell(3, row, std::string("C").append(std::to_string(row)));
    }
    EXPECT_TRUE(test_support::ShowActive(window_));
    table_ = Accessible(&grid_);
  }

  QWidget window_;
  TStringGrid& grid_ = *new TStringGrid(&window_, 4, 33);
  QAccessibleInterface* table_ = nullptr;
};

TEST_F(GridAccessibilityTest, EveryCellOfTheWholeGridIsAChildNamedByItsText) {
  EXPECT_EQ(table_->role(), QAccessible::Table);
  ASSERT_EQ(table_->childCount(), 4 * 33);
  // The corner cell heads the index column; Qt's own table left it nameless.
  QAccessibleInterface* corner = table_->child(0);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->text(QAccessible::Name), "Index");
  EXPECT_EQ(corner->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(corner->parent(), table_);
  EXPECT_TRUE(corner->rect().isValid());

  const struct {
    int index;
    const char16_t* name;
    QAccessible::Role role;
  } kCells[] = {
      {1, u"Zeichen", QAccessible::ColumnHeader},
      {3, u"Binär", QAccessible::ColumnHeader},
      {4, u"1", QAccessible::RowHeader},
      {5, u"Z1", QAccessible::Cell},
      {6, u"", QAccessible::Cell},
      {7, u"C1", QAccessible::Cell},
      {4 * 32, u"32", QAccessible::RowHeader},
      {4 * 32 + 3, u"C32", QAccessible::Cell},
  };
  for (const auto& c : kCells) {
    SCOPED_TRACE(c.index);
    QAccessibleInterface* cell = table_->child(c.index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf16(c.name));
    EXPECT_EQ(cell->role(), c.role);
    EXPECT_EQ(table_->indexOfChild(cell), c.index);
    EXPECT_EQ(table_->child(c.index), cell) << "the same interface each time";
  }
  // A cell's text is read when asked, so a new count is read at once.
  grid_.SetCell(2, 1, "268");
  EXPECT_EQ(table_->child(6)->text(QAccessible::Name), "268");
}

TEST_F(GridAccessibilityTest, TableInterfaceCountsTheCellsBelowAndRightOfTheFixedOnes) {
  QAccessibleTableInterface* table = table_->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 32);
  EXPECT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->columnDescription(0), "Zeichen");
  EXPECT_EQ(table->rowDescription(31), "32");
  QAccessibleInterface* cell = table->cellAt(0, 2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "C1");
  QAccessibleTableCellInterface* cell_table = cell->tableCellInterface();
  ASSERT_NE(cell_table, nullptr);
  EXPECT_EQ(cell_table->rowIndex(), 0);
  EXPECT_EQ(cell_table->columnIndex(), 2);
  ASSERT_EQ(cell_table->columnHeaderCells().size(), 1);
  EXPECT_EQ(cell_table->columnHeaderCells().front()->text(QAccessible::Name),
            QStringLiteral("Binär"));
  EXPECT_EQ(cell_table->rowHeaderCells().front()->text(QAccessible::Name), "1");

  // Selecting with the keyboard shows in the interface: the current cell is
  // the focus child.
  grid_.setFocus();
  grid_.setCurrentCell(4, 0);  // Qt counts without the fixed row and column
  QAccessibleInterface* focus = table_->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->text(QAccessible::Name), "Z5");
  EXPECT_TRUE(focus->state().focused);
  EXPECT_TRUE(focus->state().selected);
  EXPECT_EQ(table->selectedCellCount(), 1);
}

TEST_F(GridAccessibilityTest, ChildAtFindsTheCellUnderAPoint) {
  QAccessibleInterface* corner = table_->child(0);
  EXPECT_EQ(table_->childAt(corner->rect().center().x(), corner->rect().center().y()), corner);
  QAccessibleInterface* cell = table_->child(5);
  EXPECT_EQ(table_->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

}  // namespace
}  // namespace platform
