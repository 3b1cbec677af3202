// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the main window at the states its tests and pictures show, and at
// the limit of each kind of input, as numbered PNG files into the folder
// given as the first argument. Two builds' folders compared picture by
// picture (ImageMagick's `compare -metric AE`) show whether a change of the
// memos' layout changed a pixel. Offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextCursor>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/pending_updates.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"

namespace {

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

// The sample text repeated, as long as cleaning it stays within the limit.
std::string Prose() {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::TApplication application(argc, argv);
  // A caret that does not blink, so that every picture shows it alike.
  QApplication::setCursorFlashTime(0);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  form.FormCreate();
  form.show();
  Settle();

  int number = 0;
  const auto shot = [&](const char* name) {
    Settle();
    const QString file = folder + QString::asprintf("/%02d-%s.png", ++number, name);
    if (!form.grab().save(file)) std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
  };
  const auto scroll_to_end = [](QPlainTextEdit& memo) {
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
  };

  shot("start");
  form.BitBtn4->Click();
  shot("sample-cleaned");
  form.BitBtn2->Click();
  shot("sample-generated");
  form.BitBtn5->Click();
  shot("sample-block");
  form.BitBtn5->Click();
  shot("sample-groups");

  const struct {
    const char* name;
    std::string input;
  } kInputs[] = {
      {"prose", Prose()},
      {"letters", Repeat("abcdefghijklmnopqrstuvwxyz", coding::kMaxTextLength)},
      {"sevens", std::string(10922, '7')},
  };
  for (const auto& input : kInputs) {
    const std::string name = input.name;
    form.BitBtn6->Click();
    form.Memo1->SetText(input.input);
    shot((name + "-input").c_str());
    scroll_to_end(*form.Memo1);
    shot((name + "-input-end").c_str());
    form.BitBtn4->Click();
    shot((name + "-cleaned").c_str());
    form.BitBtn2->Click();
    shot((name + "-generated").c_str());
    scroll_to_end(*form.Memo2);
    shot((name + "-generated-end").c_str());
    form.Memo2->verticalScrollBar()->setValue(form.Memo2->verticalScrollBar()->maximum() / 2);
    shot((name + "-generated-middle").c_str());
    form.BitBtn5->Click();
    shot((name + "-block").c_str());
    scroll_to_end(*form.Memo2);
    shot((name + "-block-end").c_str());
    form.BitBtn5->Click();
    shot((name + "-groups").c_str());
    // A selection across a line's end, in a memo without the focus.
    form.Memo1->SelectText(40, 90);
    form.Memo1->verticalScrollBar()->setValue(0);
    shot((name + "-selection").c_str());
  }
  form.BitBtn6->Click();
  shot("repeated");
  // The wrap rule: a worded paragraph above a run just under the budget
  // (wrapped at spaces) and above one over it (broken at the edge).
  std::string words;
  while (words.size() < 400) words += "Die Temperaturen steigen morgen wieder deutlich an. ";
  for (const std::size_t run : {9000, 20000}) {
    form.Memo1->SetText(words + "\r\n" + Repeat("abcdefghijklmnopqrstuvwxyz", run));
    shot(run < 10000 ? "wrapped-at-spaces" : "broken-at-the-edge");
  }
  return 0;
}
