// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as plain Qt Widgets would build it: the same controls at
// the same places, with the same fonts, colours and texts (the sample text,
// the code table), all read from the form's own rows (ui/main_form_layout.h),
// but without the program's own layer (no workflow, no translations, no
// accessible names, Qt's own group boxes, buttons and status bar panels).
// scripts/measure-startup.sh times it beside the program and the minimal
// window: what this window costs any Qt Widgets program that shows it, and
// so what the program's own layer adds to its start.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <iterator>
#include <string>

#include "engine/coding.h"
#include "platform/controls/font.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "ui/main_form.h"
#include "ui/main_form_layout.h"
#include "ui/sample_text.h"

namespace {

using platform::operator""_win1252;

namespace layout = ui::layout;

QFont FontOf(const layout::FontSpec& font) { return platform::ToQFont(layout::ToTFont(font)); }

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

void SetGeometry(QWidget& widget, const layout::Bounds& bounds) {
  widget.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// The containers of the form's rows.
struct Containers {
  QWidget* panel;
  QWidget* boxes[3];  // GroupBox1 to GroupBox3

  QWidget* operator[](layout::Container container) const {
    switch (container) {
      case layout::Container::kPanel1: return panel;
      case layout::Container::kGroupBox1: return boxes[0];
      case layout::Container::kGroupBox2: return boxes[1];
      case layout::Container::kGroupBox3: return boxes[2];
    }
    return nullptr;
  }
};

QPlainTextEdit* AddMemo(QWidget* parent, const layout::MemoLook& look) {
  auto* memo = new QPlainTextEdit(parent);
  SetGeometry(*memo, look.bounds);
  memo->setFont(FontOf(look.font));
  SetColor(*memo, QPalette::Base, layout::ToQColor(look.colour));
  if (look.font.colour) SetColor(*memo, QPalette::Text, layout::ToQColor(*look.font.colour));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return memo;
}

void AddTexts(const Containers& in) {
  for (const layout::TextRow& row : layout::kTexts) {
    auto* label = new QLabel(platform::ToQString(row.caption), in[row.container]);
    label->setFont(FontOf(row.font));
    if (row.font.colour) SetColor(*label, QPalette::WindowText, layout::ToQColor(*row.font.colour));
    label->move(row.left, row.top);
    label->adjustSize();
  }
}

// The caption a plain button shows for a row without one of its own: what
// the window layer's button kinds give.
QString KindCaption(platform::TBitBtnKind kind) {
  switch (kind) {
    case platform::TBitBtnKind::bkRetry: return platform::ToQString("&Wiederholen");
    case platform::TBitBtnKind::bkClose: return platform::ToQString("S&chließen"_win1252);
    default: return {};
  }
}

void AddButtons(const Containers& in) {
  QPixmap tick(18, 18);
  tick.fill(Qt::transparent);
  {
    QPainter painter(&tick);
    painter.setPen(QPen(Qt::darkGreen, 2));
    painter.drawLine(3, 9, 7, 14);
    painter.drawLine(7, 14, 15, 4);
  }
  for (const layout::ButtonRow& row : layout::kButtons) {
    const QString caption =
        !row.caption.empty() ? platform::ToQString(row.caption) : KindCaption(row.kind);
    auto* push = new QPushButton(QIcon(tick), caption, in[row.container]);
    SetGeometry(*push, row.bounds);
    push->setEnabled(row.enabled);
  }
}

// The code table with Qt's own headers for the grid's fixed row and column.
void AddGrid(QWidget* parent) {
  const layout::GridLook& look = layout::kStringGrid1;
  const int rows = look.rows - 1;
  const int columns = look.columns - 1;
  auto* grid = new QTableWidget(rows, columns, parent);
  SetGeometry(*grid, look.bounds);
  grid->setFont(FontOf(look.font));
  grid->horizontalHeader()->setDefaultSectionSize(look.col_width);
  grid->verticalHeader()->setDefaultSectionSize(look.row_height);
  grid->verticalHeader()->setFixedWidth(look.col_width);
  grid->horizontalHeader()->setFixedHeight(look.row_height);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int col = 0; col < columns; ++col) {
    grid->setHorizontalHeaderItem(col,
                                  new QTableWidgetItem(platform::ToQString(look.heads[col + 1])));
  }
  for (int row = 0; row < rows; ++row) {
    const coding::CodeEntry& entry = coding::EntryByRank(static_cast<unsigned>(row + 1));
    grid->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    grid->setItem(row, 0, new QTableWidgetItem(platform::ToQString(entry.Label)));
    grid->setItem(row, 1, new QTableWidgetItem);
    grid->setItem(row, 2, new QTableWidgetItem(platform::ToQString(entry.Code)));
  }
}

void AddStatusPanels(QWidget* form) {
  auto* bar = new QWidget(form);
  SetGeometry(*bar, layout::kStatusBar1);
  int left = 0;
  for (std::size_t i = 0; i < std::size(layout::kStatusPanelWidths); ++i) {
    auto* label = new QLabel(platform::ToQString(layout::kStatusPanelTexts[i]), bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setGeometry(left, 0, layout::kStatusPanelWidths[i], layout::kStatusBar1.height);
    left += layout::kStatusPanelWidths[i];
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::SubstituteWindowFonts();
  QWidget form;
  form.setWindowTitle(platform::ToQString(ui::kFormCaption));
  form.move(layout::kForm.left, layout::kForm.top);
  form.resize(layout::kForm.width, layout::kForm.height);
  form.setFont(FontOf(layout::kWindowFont));

  auto* panel = new QFrame(&form);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetGeometry(*panel, layout::kPanel1);
  Containers in{panel, {}};
  for (std::size_t i = 0; i < std::size(layout::kGroupBoxes); ++i) {
    const layout::GroupBoxRow& row = layout::kGroupBoxes[i];
    in.boxes[i] = new QGroupBox(platform::ToQString(row.caption), panel);
    SetGeometry(*in.boxes[i], row.bounds);
  }

  AddTexts(in);
  auto* count = new QLineEdit(in[layout::Container::kGroupBox1]);
  SetGeometry(*count, layout::kEdit1);
  count->setEnabled(false);
  std::string sample;
  for (const std::string& line : ui::SampleText()) sample += line + '\n';
  AddMemo(in[layout::Container::kGroupBox1], layout::kMemo1)
      ->setPlainText(platform::ToQString(sample));
  AddMemo(in[layout::Container::kGroupBox1], layout::kMemo2);
  auto* bits = new QLineEdit(in[layout::Container::kGroupBox2]);
  SetGeometry(*bits, layout::kEdit2);
  bits->setFont(FontOf(layout::kEdit2Font));
  bits->setEnabled(false);
  AddButtons(in);
  AddGrid(in[layout::Container::kGroupBox3]);
  AddStatusPanels(&form);

  form.show();
  return QApplication::exec();
}
