// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "platform/controls/failure.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"

namespace platform {

// The fixed cell (0, 0). QTableView puts a button there that shows no text,
// so this widget covers it and paints a header section of its own.
class TStringGrid::CornerCell : public QWidget {
 public:
  explicit CornerCell(QWidget* parent) : QWidget(parent) {}

  const QString& Text() const { return text_; }
  void SetText(const QString& text) {
    text_ = text;
    // Asks for a repaint; the new text shows once paintEvent runs.
    update();
  }

 protected:
  // Draws through the widget's own style as a single header section, with the same left alignment
  // as SetUpHeader sets, so that the corner matches the headers beside it.
  void paintEvent(QPaintEvent*) override {
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = rect();
    option.text = text_;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.state |= QStyle::State_Raised;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  }

 private:
  QString text_;
};

namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;

// Fixed sections cannot be dragged by the user; only the program changes their size.
void SetUpHeader(QHeaderView& header) {
  header.setSectionResizeMode(QHeaderView::Fixed);
  header.setSectionsClickable(false);
  header.setHighlightSections(false);
  header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The header's own minimum, taken from style or font, could otherwise keep a column or row from
  // being made very small.
  header.setMinimumSectionSize(1);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, int col_count, int row_count)
    : TControl(parent), col_count_(col_count), row_count_(row_count) {
  // The table holds only the scrolling cells, since its headers stand for column 0 and row 0: a
  // grid of 5 × 3 makes a table of 4 columns and 2 rows.
  setColumnCount(col_count - 1);
  setRowCount(row_count - 1);
  SetUpHeader(*horizontalHeader());
  SetUpHeader(*verticalHeader());
  setCornerButtonEnabled(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Tab leaves the grid for the next control instead of moving from cell to cell.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  // A cell too narrow for its text cuts it off at the edge instead of
  // replacing its end with an ellipsis, so a code stays readable.
  setTextElideMode(Qt::ElideNone);

  // Without items of their own, the headers would show Qt's numbers 1, 2, ...
  for (int c = 0; c < columnCount(); ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (int r = 0; r < rowCount(); ++r) {
    setVerticalHeaderItem(r, new QTableWidgetItem);
    for (int c = 0; c < columnCount(); ++c) {
      // Every cell gets its item here, because Cell and SetCell use what ItemAt returns without a
      // null check.
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      setItem(r, c, item);
    }
  }

  // Must exist before the two calls below, whose updateGeometries gives it its first place and
  // size.
  corner_ = new CornerCell(this);
  SetDefaultColWidth(kDefaultColWidth);
  SetDefaultRowHeight(kDefaultRowHeight);
}

// Sets the fixed column too, so a width given to column 0 earlier by SetColWidth is lost.
void TStringGrid::SetDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  // The table view lays its header out within the header's minimum and maximum width, so fixing
  // both is what sets column 0.
  verticalHeader()->setFixedWidth(width);
  updateGeometries();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
  updateGeometries();
}

// Column 0 is the vertical header; the others lie one lower in the table, so column 3 here is
// table column 2.
void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= col_count_) {
    throw Failure("Die Spalte liegt außerhalb des Gitters."_win1252);
  }
  if (col == 0) {
    verticalHeader()->setFixedWidth(width);
    updateGeometries();
  } else {
    setColumnWidth(col - 1, width);
  }
}

void TStringGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= row_count_) {
    throw Failure("Die Zeile liegt außerhalb des Gitters."_win1252);
  }
  if (row == 0) {
    horizontalHeader()->setFixedHeight(height);
    updateGeometries();
  } else {
    setRowHeight(row - 1, height);
  }
}

// Turns (col, row) into Qt's order of row, then column, less one each: (2, 3) is item(2, 1), (2,
// 0) is horizontal header item 1 and (0, 3) vertical header item 2. The corner (0, 0) passes the
// range check but has no item, so callers must deal with it first.
QTableWidgetItem* TStringGrid::ItemAt(int col, int row) const {
  if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) {
    throw Failure("Die Zelle liegt außerhalb des Gitters."_win1252);
  }
  if (row == 0) return horizontalHeaderItem(col - 1);
  if (col == 0) return verticalHeaderItem(row - 1);
  return item(row - 1, col - 1);
}

std::string TStringGrid::Cell(int col, int row) const {
  if (col == 0 && row == 0) return ToWin1252(corner_->Text());
  return ToWin1252(ItemAt(col, row)->text());
}

void TStringGrid::SetCell(int col, int row, std::string_view text) {
  const QString value = ToQString(text);
  if (col == 0 && row == 0) {
    corner_->SetText(value);
    return;
  }
  ItemAt(col, row)->setText(value);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  // Shift and the keypad do not count as modifiers, so "A" and a keypad digit are passed on like
  // "a"; with Ctrl or Alt held, the key goes to the table.
  const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers == Qt::NoModifier && !event->text().isEmpty() &&
      event->text()[0].isLetterOrNumber()) {
    // An ignored key event travels on to the parent widget.
    event->ignore();
    return;
  }
  TControl::keyPressEvent(event);
}

void TStringGrid::updateGeometries() {
  // The base lays out the headers first; the corner's place is read from them below.
  TControl::updateGeometries();
  if (corner_ == nullptr) return;  // called by the base during construction
  const QRect rows = verticalHeader()->geometry();
  const QRect cols = horizontalHeader()->geometry();
  // Left edge and width come from the row header, top edge and height from the column header: 64 ×
  // 24 pixels at the default sizes.
  corner_->setGeometry(rows.x(), cols.y(), rows.width(), cols.height());
  corner_->raise();
}

}  // namespace platform
