// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of bench/outside.sh: a window of the main window's size
// with two plain QPlainTextEdits where the memos are (same places, sizes
// and font), which receive the final texts of the program's commands on
// one kind of input at the limit, each at a key: F4 the input, F5 what
// cleaning leaves (the cleaned text, the output emptied), F6 the code
// groups, F7 the block, F8 the groups again, F9 both emptied. A box breaks
// anywhere for a text without spaces, as a user would set it up.
//
// With --input KIND it prints the input of that kind (UTF-8) and ends.
// KIND: prose, letters or sevens.
#include <QApplication>
#include <QPlainTextEdit>
#include <QShortcut>
#include <cstdio>
#include <string>

#include "engine/coding.h"
#include "platform/controls/font.h"
#include "platform/text/win1252.h"
#include "ui/main_form_layout.h"
#include "ui/sample_text.h"

namespace {

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

std::string Input(const std::string& kind) {
  if (kind == "letters") return Repeat("abcdefghijklmnopqrstuvwxyz", coding::kMaxTextLength);
  if (kind == "sevens") return std::string(10922, '7');
  // The sample text repeated, as long as cleaning it stays within the limit.
  std::string sample;
  for (const std::string& line : ui::SampleText()) sample += line + "\r\n";
  std::size_t fits = 0;
  std::size_t over = coding::kMaxTextLength + 1;
  while (over - fits > 1) {
    const std::size_t middle = (fits + over) / 2;
    (coding::FitsCleaningLimit(Repeat(sample, middle)) ? fits : over) = middle;
  }
  return Repeat(sample, fits);
}

void SetPlain(QPlainTextEdit& box, const std::string& text) {
  const QTextOption::WrapMode mode = text.find(' ') == std::string::npos
                                         ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (box.wordWrapMode() != mode) {
    box.clear();
    box.setWordWrapMode(mode);
  }
  box.setPlainText(platform::ToQString(text));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 2 ? argv[2] : "prose";
  if (argc > 2 && std::string(argv[1]) == "--input") {
    const QString text = platform::ToQString(Input(kind));
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
  }
  QApplication application(argc, argv);
  // A caret that does not blink, so that only the keys change the picture.
  QApplication::setCursorFlashTime(0);
  const std::string input = Input(kind);
  const std::string cleaned = coding::CleanText(input, [](const coding::CleanStep&) {});
  std::string groups;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), groups,
                     [](const coding::EncodeStep&) {});
  const std::string block = coding::BlockForm(groups);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Plain boxes"));
  window.resize(1126, 618);
  auto* input_box = new QPlainTextEdit(&window);
  auto* output_box = new QPlainTextEdit(&window);
  // The memos' places in the main window: inside their group box.
  const QPoint group_box(24, 72);
  const struct {
    QPlainTextEdit* box;
    const ui::layout::MemoLook& look;
  } kBoxes[] = {{input_box, ui::layout::kMemo1}, {output_box, ui::layout::kMemo2}};
  for (const auto& row : kBoxes) {
    row.box->setGeometry(group_box.x() + row.look.bounds.left, group_box.y() + row.look.bounds.top,
                         row.look.bounds.width, row.look.bounds.height);
    row.box->setFont(platform::ToQFont(ui::layout::ToTFont(row.look.font)));
    row.box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    row.box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  const auto on_key = [&window](Qt::Key key, auto action) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, action);
  };
  on_key(Qt::Key_F4, [&] { SetPlain(*input_box, input); });
  on_key(Qt::Key_F5, [&] {
    SetPlain(*input_box, cleaned);
    output_box->clear();
  });
  on_key(Qt::Key_F6, [&] { SetPlain(*output_box, groups); });
  on_key(Qt::Key_F7, [&] { SetPlain(*output_box, block); });
  on_key(Qt::Key_F8, [&] { SetPlain(*output_box, groups); });
  on_key(Qt::Key_F9, [&] {
    input_box->clear();
    output_box->clear();
  });
  window.show();
  return application.exec();
}
