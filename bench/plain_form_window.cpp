// The main window as plain Qt Widgets would build it: the same controls at
// the same places, with the same fonts, colours and texts (the sample text,
// the code table), but without the program's own layer (no workflow, no
// translations, no accessible names, Qt's own group boxes, buttons and
// status bar panels). scripts/measure-startup.sh times it beside the program
// and the minimal window: what this window costs any Qt Widgets program that
// shows it, and so what the program's own layer adds to its start.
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
#include <string>

#include "engine/coding.h"
#include "platform/controls/font.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"

namespace {

using platform::operator""_win1252;

QFont Font(const char* family, int pixels, bool bold, bool italic) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

QPlainTextEdit* AddMemo(QWidget* parent, QRect bounds, const QColor& base, const QColor& text) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setGeometry(bounds);
  memo->setFont(Font("Courier New", 16, true, false));
  SetColor(*memo, QPalette::Base, base);
  SetColor(*memo, QPalette::Text, text);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return memo;
}

void AddTexts(QWidget* panel, QWidget* in_out, QWidget* steps) {
  const QFont title = Font("Times New Roman", 19, true, true);
  const QFont note = Font("Times New Roman", 13, true, true);
  const QFont window = Font("MS Sans Serif", 11, false, false);
  const struct {
    QWidget* parent;
    int left;
    int top;
    std::string_view text;  // Windows-1252
    QFont font;
    QColor color;
  } texts[] = {
      {panel, 8, 16, "Tavik-Codierung mit vereinfachtem ASCII-Zeichensatz und Bitmuster", title,
       QColor(128, 0, 0)},
      {panel, 632, 24, "Begonnen am: ", note, QColor()},
      {panel, 720, 24, "21.6.2026 ", note, QColor(0, 128, 0)},
      {panel, 840, 24, "Aktueller Arbeitsstand:", note, QColor()},
      {panel, 984, 24, "22.6.2026 ", note, QColor(255, 0, 0)},
      {in_out, 8, 16,
       "... zugelassen sind ausschließlich Zeichen aus dem ANSI-Codesaatz (ASCII 255)"_win1252,
       note, QColor(255, 0, 0)},
      {in_out, 464, 16, "bereinigte Zeichenzahl", note, QColor(0, 128, 0)},
      {in_out, 424, 200, "bereinigter Zeichensatz: A bis Z sowie  Space , . : - #", window,
       QColor()},
      {steps, 472, 24, "Anzahl der Ausgabe-Bits:", window, QColor()},
  };
  for (const auto& text : texts) {
    auto* label = new QLabel(platform::ToQString(text.text), text.parent);
    label->setFont(text.font);
    if (text.color.isValid()) SetColor(*label, QPalette::WindowText, text.color);
    label->move(text.left, text.top);
    label->adjustSize();
  }
}

void AddButtons(QWidget* in_out, QWidget* steps) {
  QPixmap tick(18, 18);
  tick.fill(Qt::transparent);
  {
    QPainter painter(&tick);
    painter.setPen(QPen(Qt::darkGreen, 2));
    painter.drawLine(3, 9, 7, 14);
    painter.drawLine(7, 14, 15, 4);
  }
  const struct {
    QWidget* parent;
    int left;
    int top;
    std::string_view caption;  // Windows-1252
    bool enabled;
  } buttons[] = {
      {in_out, 8, 192, "Eingabetext löschen"_win1252, true},
      {in_out, 216, 192, "Eingabetext bereigen", true},
      {steps, 8, 24, "Codesatz generieren", false},
      {steps, 216, 24, "&Wiederholen", false},
      {steps, 8, 56, "Blocksatz schalten", false},
      {steps, 8, 88, "&Schließen"_win1252, true},
  };
  for (const auto& button : buttons) {
    auto* push = new QPushButton(QIcon(tick), platform::ToQString(button.caption), button.parent);
    push->setGeometry(button.left, button.top, 193, 25);
    push->setEnabled(button.enabled);
  }
}

void AddGrid(QWidget* parent) {
  const int rows = static_cast<int>(coding::kSymbolCount);
  auto* grid = new QTableWidget(rows, 3, parent);
  grid->setGeometry(8, 32, 321, 457);
  grid->setFont(Font("Courier New", 19, true, false));
  grid->horizontalHeader()->setDefaultSectionSize(70);
  grid->verticalHeader()->setDefaultSectionSize(25);
  grid->verticalHeader()->setFixedWidth(70);
  grid->horizontalHeader()->setFixedHeight(25);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const std::string_view heads[] = {"Zeichen", "Anzahl", "Binär"_win1252};
  for (int col = 0; col < 3; ++col) {
    grid->setHorizontalHeaderItem(col, new QTableWidgetItem(platform::ToQString(heads[col])));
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
  bar->setGeometry(0, 599, 1126, 19);
  const struct {
    int width;
    const char* text;
  } panels[] = {{150, "Zeichenzahl bereinigt"},
                {50, ""},
                {150, "Anzahl der Ausgabe-Bits:"},
                {50, ""},
                {50, ""},
                {50, ""},
                {50, ""}};
  int left = 0;
  for (const auto& panel : panels) {
    auto* label = new QLabel(QString::fromLatin1(panel.text), bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setGeometry(left, 0, panel.width, 19);
    left += panel.width;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::SubstituteWindowFonts();
  QWidget form;
  form.setWindowTitle(platform::ToQString(ui::kFormCaption));
  form.move(254, 116);
  form.resize(1126, 618);
  form.setFont(Font("MS Sans Serif", 11, false, false));

  auto* panel = new QFrame(&form);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(16, 16, 1097, 569);
  auto* in_out = new QGroupBox(QStringLiteral("Ein- und Ausgabe Parameter"), panel);
  in_out->setGeometry(8, 56, 697, 369);
  auto* steps = new QGroupBox(QStringLiteral("Ablaufsteuerung"), panel);
  steps->setGeometry(8, 432, 697, 129);
  auto* table = new QGroupBox(QStringLiteral("Codierungstabelle berechnen"), panel);
  table->setGeometry(720, 56, 345, 505);

  AddTexts(panel, in_out, steps);
  auto* count = new QLineEdit(in_out);
  count->setGeometry(608, 16, 81, 21);
  count->setEnabled(false);
  std::string sample;
  for (const std::string& line : ui::SampleText()) sample += line + '\n';
  AddMemo(in_out, {8, 48, 681, 137}, QColor(0, 0, 128), QColor(255, 255, 0))
      ->setPlainText(platform::ToQString(sample));
  AddMemo(in_out, {8, 224, 673, 137}, QColor(0, 128, 0), QColor(255, 255, 255));
  auto* bits = new QLineEdit(steps);
  bits->setGeometry(608, 24, 73, 26);
  bits->setFont(Font("Courier New", 16, true, false));
  bits->setEnabled(false);
  AddButtons(in_out, steps);
  AddGrid(table);
  AddStatusPanels(&form);

  form.show();
  return QApplication::exec();
}
