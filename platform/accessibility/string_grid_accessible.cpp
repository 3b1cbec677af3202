// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibility/string_grid_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include "platform/controls/string_grid.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

// One cell of the whole grid: the corner, a cell of the fixed row or column
// (a header cell) or a cell below and right of them.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // col and row count the whole grid, fixed row and column included, so (0, 0) is the corner and
  // (1, 1) the first cell the model knows.
  GridCellAccessible(TStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

  int Col() const { return col_; }
  int Row() const { return row_; }

  // Checks only that the grid still exists, not that col_ and row_ are in range; after a change of
  // shape modelChange() deletes the cells instead.
  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    // A cell has no object of its own from which its window could be found, so it answers with the
    // grid's.
    return grid_ != nullptr ? grid_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || grid_ == nullptr) return QString();
    return ToQString(grid_->Cell(col_, row_));
  }
  void setText(QAccessible::Text, const QString&) override {}

  QAccessible::Role role() const override {
    if (row_ == 0) return QAccessible::ColumnHeader;  // the corner heads the index column
    if (col_ == 0) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }

  QRect rect() const override {
    if (grid_ == nullptr) return QRect();
    const QHeaderView& rows = *grid_->verticalHeader();
    const QHeaderView& cols = *grid_->horizontalHeader();
    if (col_ == 0 && row_ == 0) {
      // The corner belongs to neither header view. It is as wide as the row header and as high as
      // the column header, and the headers' geometry is relative to the grid, so the grid does the
      // mapping.
      const QRect corner(rows.geometry().x(), cols.geometry().y(), rows.width(), cols.height());
      return QRect(grid_->mapToGlobal(corner.topLeft()), corner.size());
    }
    if (row_ == 0) {
      // Header sections leave out the fixed column, so column 3 of the whole grid is section 2.
      // The viewport position takes scrolling into account and may be negative; it is relative to
      // the header's viewport, which therefore maps it to the screen.
      const QRect section(cols.sectionViewportPosition(col_ - 1), 0, cols.sectionSize(col_ - 1),
                          cols.height());
      return QRect(cols.viewport()->mapToGlobal(section.topLeft()), section.size());
    }
    if (col_ == 0) {
      const QRect section(0, rows.sectionViewportPosition(row_ - 1), rows.width(),
                          rows.sectionSize(row_ - 1));
      return QRect(rows.viewport()->mapToGlobal(section.topLeft()), section.size());
    }
    // visualRect is relative to the grid's viewport, which begins below and right of the headers,
    // so the mapping starts from there and not from the grid.
    const QRect cell = grid_->visualRect(Index());
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (grid_ == nullptr) return state;
    const QRect visible(grid_->mapToGlobal(QPoint(0, 0)), grid_->size());
    // A cell scrolled wholly out of the grid counts as invisible, one that is partly in view does
    // not. childAt() relies on this to pass over cells that are out of sight.
    if (!grid_->isVisible() || !visible.intersects(rect())) state.invisible = true;
    // Header cells have no model index, so they can be neither selected nor current.
    if (col_ > 0 && row_ > 0) {
      state.selectable = true;
      state.selected = isSelected();
      state.focusable = true;
      state.focused = grid_->hasFocus() && grid_->currentIndex() == Index();
    }
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Header cells are refused, since columnIndex() or rowIndex() would be -1 for them.
    if (type == QAccessible::TableCellInterface && col_ > 0 && row_ > 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  // QAccessibleTableCellInterface, for the cells right of the fixed column
  // and below the fixed row.
  bool isSelected() const override {
    return grid_ != nullptr && grid_->selectionModel()->isSelected(Index());
  }
  // Row 0 takes up the first ColCount children, so the header of column c is simply child c.
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {Table()->child(col_)}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    // The first child of a row is its header: with 5 columns, row 2 begins at child 10.
    return {Table()->child(row_ * grid_->ColCount())};
  }
  int columnIndex() const override { return col_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The model holds only the cells inside the fixed row and column and takes the row first: column
  // 3, row 2 of the whole grid is model index (1, 2).
  QModelIndex Index() const { return grid_->model()->index(row_ - 1, col_ - 1); }
  QAccessibleInterface* Table() const { return parent(); }

  QPointer<TStringGrid> grid_;
  int col_;
  int row_;
};

}  // namespace

StringGridAccessible::StringGridAccessible(TStringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() { ForgetCells(); }

TStringGrid* StringGridAccessible::Grid() const { return static_cast<TStringGrid*>(widget()); }

int StringGridAccessible::childCount() const { return Grid()->ColCount() * Grid()->RowCount(); }

QAccessibleInterface* StringGridAccessible::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= Grid()->ColCount() || row >= Grid()->RowCount()) {
    return nullptr;
  }
  // With 5 columns, column 3 of row 2 has index 2 * 5 + 3 = 13. The key depends on the column
  // count, so cells kept from a grid of another width would be found under wrong numbers;
  // modelChange() clears them.
  const int index = row * Grid()->ColCount() + col;
  if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
    return QAccessible::accessibleInterface(*found);
  }
  auto* cell = new GridCellAccessible(Grid(), col, row);
  // Qt's cache owns the cell from here on; cells_ keeps just the id, by which ForgetCells()
  // deletes it.
  cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Undoes the index formula: with 5 columns, 13 % 5 is column 3 and 13 / 5 is row 2. A grid
  // without columns has no children, so the check above also keeps the division from meeting a
  // zero.
  return Cell(index % Grid()->ColCount(), index / Grid()->ColCount());
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
  // A null pointer or an interface of another kind fails the cast; the parent check turns away
  // cells of another grid.
  if (cell == nullptr || child->parent() != this) return -1;
  return cell->Row() * Grid()->ColCount() + cell->Col();
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
  // The order decides where rectangles overlap: a cell scrolled partly under a header still
  // reports its full rectangle, but the corner and row 0 come first and each row header precedes
  // its row, so the header wins. The search makes each cell it passes that does not exist yet.
  for (int index = 0; index < childCount(); ++index) {
    QAccessibleInterface* cell = child(index);
    if (!cell->state().invisible && cell->rect().contains(x, y)) return cell;
  }
  return nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
  const QModelIndex current = Grid()->currentIndex();
  if (!Grid()->hasFocus() || !current.isValid()) return nullptr;
  // The current index comes from the model, so both numbers go up by one to skip the fixed column
  // and row.
  return Cell(current.column() + 1, current.row() + 1);
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
  // Table coordinates start inside the headers and name the row first: cellAt(0, 2) is column 3,
  // row 1 of the whole grid.
  return Cell(column + 1, row + 1);
}

int StringGridAccessible::selectedCellCount() const {
  return static_cast<int>(Grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes())
    cells.append(Cell(index.column() + 1, index.row() + 1));
  return cells;
}

QString StringGridAccessible::columnDescription(int column) const {
  // The description is the text in the fixed row above the column; the +1 skips the fixed column.
  return ToQString(Grid()->Cell(column + 1, 0));
}

QString StringGridAccessible::rowDescription(int row) const {
  return ToQString(Grid()->Cell(0, row + 1));
}

int StringGridAccessible::columnCount() const { return Grid()->ColCount() - 1; }

int StringGridAccessible::rowCount() const { return Grid()->RowCount() - 1; }

void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  // The cells read their text when asked, so changed data needs nothing;
  // a grid of another shape gets new cells.
  if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) ForgetCells();
}

void StringGridAccessible::ForgetCells() {
  // This destroys the cell objects, so pointers handed out earlier must not be used afterwards.
  // Clearing the ids makes Cell() build new ones on the next request.
  for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

}  // namespace platform
