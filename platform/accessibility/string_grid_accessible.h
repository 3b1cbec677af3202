// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader sees of a TStringGrid: a table whose children are all
// of the grid's cells, the fixed row and column and the corner cell
// included, each named by its text. Qt's own table interface shows the
// corner (0, 0) as a nameless pane, so "Index" was never read; this one is
// laid out as Qt's (the child for row r, column c of the whole grid is
// r * ColCount + c, as the view's own accessibility events count), with the
// corner a column header cell of its own.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace platform {

class TStringGrid;

class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit StringGridAccessible(TStringGrid* grid);
  ~StringGridAccessible() override;

  QAccessible::Role role() const override { return QAccessible::Table; }
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface, for the cells below the fixed row and right
  // of the fixed column (rows and columns counted from 0 there).
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  TStringGrid* Grid() const;
  // The cell (col, row) of the whole grid, made once and kept by the
  // accessibility cache until the grid changes or goes.
  QAccessibleInterface* Cell(int col, int row) const;
  void ForgetCells();

  mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace platform
