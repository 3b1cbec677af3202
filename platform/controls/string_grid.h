// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TStringGrid: a read-only grid of text cells addressed by column and row,
// both from 0, with fixed (grey, not selectable) first row and column that
// stay in view while the rest scrolls. The fixed row and column are the
// table's headers; the corner cell (0, 0) is painted over the headers' corner.
#pragma once

#include <QTableWidget>
#include <string>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TStringGrid : public TControl<QTableWidget> {
 public:
  // `col_count` × `row_count` cells including the fixed row and column.
  TStringGrid(QWidget* parent, int col_count, int row_count);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  // The width of one column and the height of one row, the fixed column 0
  // and row 0 included; after SetDefaultColWidth and SetDefaultRowHeight.
  void SetColWidth(int col, int width);
  void SetRowHeight(int row, int height);

  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);

 protected:
  // Plain letters go to the form as mnemonics instead of a keyboard search.
  void keyPressEvent(QKeyEvent* event) override;
  // Keeps the corner cell over the headers' corner.
  void updateGeometries() override;

 private:
  // The Qt item behind a cell other than (0, 0): a header item for the fixed
  // row and column, a table item otherwise. Fails outside the grid.
  QTableWidgetItem* ItemAt(int col, int row) const;
  class CornerCell;

  int col_count_;
  int row_count_;
  CornerCell* corner_ = nullptr;
};

}  // namespace platform
