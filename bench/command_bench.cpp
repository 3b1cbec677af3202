// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands at the limit of 65,534 input characters, each
// beside a plain QPlainTextEdit window (two boxes of the memos' sizes and
// font) that receives the same final texts: clean, generate, the switch to
// the block and back, "Wiederholen"; a key typed into the output memo's
// code groups; paging through the whole code string. Project and reference
// alternate within every repetition, the first of the two changing from one
// repetition to the next. Each repetition reports both times (project_ms,
// reference_ms) and their ratio; the statistics over the repetitions give
// the median and the spread (min, p25, p75, max).
//
// Times include the layout and the paint that follow, as processing the
// events after the action gives them. Offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <string>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/font.h"
#include "platform/controls/memo.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"

namespace {

using timing::Quantile;

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

double Millis(const std::function<void()>& action) {
  QElapsedTimer timer;
  timer.start();
  action();
  Settle();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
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

// The three kinds of input at the limit, and what the window ends up
// showing for each: the cleaned text, the code groups, the block.
struct Kind {
  const char* name;
  std::string input;
  std::string cleaned;
  std::string groups;
  std::string block;
};

constexpr int kKinds = 4;
// The kinds every command is measured on; the last one is for the output
// memo's longest text.
constexpr int kCommandKinds = 3;

const Kind& KindAt(int which) {
  static const Kind* kinds = [] {
    auto* made = new Kind[kKinds]{
        {"prose", Prose(), {}, {}, {}},
        {"65534 letters", Repeat("abcdefghijklmnopqrstuvwxyz", coding::kMaxTextLength), {}, {}, {}},
        {"7 x 10922", std::string(10922, '7'), {}, {}, {}},
        // The longest code string: 458,738 characters in groups.
        {"6-bit symbols", Repeat("MOBWFKZPVJYX.,Q:-#", coding::kMaxTextLength), {}, {}, {}},
    };
    for (int i = 0; i < kKinds; ++i) {
      Kind& kind = made[i];
      kind.cleaned = coding::CleanText(kind.input, [](const coding::CleanStep&) {});
      coding::EncodeText(kind.cleaned, static_cast<std::uint32_t>(kind.cleaned.size()), kind.groups,
                         [](const coding::EncodeStep&) {});
      kind.block = coding::BlockForm(kind.groups);
    }
    return made;
  }();
  return kinds[which];
}

// The real window and a plain window with two boxes where the memos are.
struct Windows {
  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  QWidget plain_window;
  QPlainTextEdit* plain_input = new QPlainTextEdit(&plain_window);
  QPlainTextEdit* plain_output = new QPlainTextEdit(&plain_window);

  Windows() {
    form.FormCreate();
    form.show();
    plain_window.resize(form.size());
    for (auto [box, memo] : {std::pair{plain_input, form.Memo1}, {plain_output, form.Memo2}}) {
      box->setFont(platform::ToQFont({"Courier New", 16, true, false, QColor()}));
      box->setGeometry(memo->mapTo(&form, QPoint(0, 0)).x(), memo->mapTo(&form, QPoint(0, 0)).y(),
                       memo->width(), memo->height());
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    plain_window.show();
    Settle();
  }
  // The plain box's text, as a user would set the box up for it: breaking
  // anywhere for a text without spaces. Emptied first, so that the old text
  // is not laid out again in the new mode.
  static void SetPlain(QPlainTextEdit& box, const std::string& text) {
    const QTextOption::WrapMode mode = text.find(' ') == std::string::npos
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (box.wordWrapMode() != mode) {
      box.clear();
      box.setWordWrapMode(mode);
    }
    box.setPlainText(platform::ToQString(text));
  }
  // Both windows at the start of a command on `kind`.
  void Reset(const Kind& kind) {
    form.BitBtn6->Click();
    form.Memo1->SetText(kind.input);
    SetPlain(*plain_input, kind.input);
    plain_output->clear();
    Settle();
  }
};

Windows& TheWindows() {
  static auto* windows = new Windows;
  return *windows;
}

constexpr int kRepetitions = 6;

void ReportPair(benchmark::State& bench, const std::function<double()>& project,
                const std::function<double()>& reference) {
  static bool project_first = true;
  double project_ms = 0;
  double reference_ms = 0;
  if (project_first) {
    project_ms = project();
    reference_ms = reference();
  } else {
    reference_ms = reference();
    project_ms = project();
  }
  project_first = !project_first;
  bench.SetIterationTime(project_ms / 1e3);
  bench.counters["project_ms"] = project_ms;
  bench.counters["reference_ms"] = reference_ms;
  bench.counters["ratio"] = reference_ms > 0 ? project_ms / reference_ms : 0;
}

// One run per repetition, timed by hand as the project's side, with the
// spread over the repetitions, for the kinds [first, last].
template <int kFirst, int kLast>
void Paired(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly()
      ->DenseRange(kFirst, kLast)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return Quantile(v, 0); })
      ->ComputeStatistics("p25", [](const std::vector<double>& v) { return Quantile(v, 0.25); })
      ->ComputeStatistics("p75", [](const std::vector<double>& v) { return Quantile(v, 0.75); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return Quantile(v, 1); });
}

// The window brought to the state after `steps` commands on `kind`:
// 0 the input, 1 cleaned, 2 generated, 3 switched to the block.
void Prepare(const Kind& kind, int steps) {
  Windows& w = TheWindows();
  w.Reset(kind);
  platform::TBitBtn* const buttons[] = {w.form.BitBtn4, w.form.BitBtn2, w.form.BitBtn5};
  const std::string* const outputs[] = {nullptr, &kind.groups, &kind.block};
  for (int i = 0; i < steps; ++i) {
    buttons[i]->Click();
    if (i == 0) Windows::SetPlain(*w.plain_input, kind.cleaned);
    if (outputs[i] != nullptr) Windows::SetPlain(*w.plain_output, *outputs[i]);
  }
  Settle();
}

void BM_Clean(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  for (auto _ : bench) {
    Prepare(kind, 0);
    ReportPair(
        bench, [&] { return Millis([&] { w.form.BitBtn4->Click(); }); },
        [&] {
          return Millis([&] {
            Windows::SetPlain(*w.plain_input, kind.cleaned);
            w.plain_output->clear();
          });
        });
  }
}
BENCHMARK(BM_Clean)->Apply(Paired<0, kCommandKinds - 1>);

void BM_Generate(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  for (auto _ : bench) {
    Prepare(kind, 1);
    ReportPair(
        bench, [&] { return Millis([&] { w.form.BitBtn2->Click(); }); },
        [&] { return Millis([&] { Windows::SetPlain(*w.plain_output, kind.groups); }); });
  }
}
BENCHMARK(BM_Generate)->Apply(Paired<0, kCommandKinds - 1>);

void BM_SwitchToBlock(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  for (auto _ : bench) {
    Prepare(kind, 2);
    ReportPair(
        bench, [&] { return Millis([&] { w.form.BitBtn5->Click(); }); },
        [&] { return Millis([&] { Windows::SetPlain(*w.plain_output, kind.block); }); });
  }
}
BENCHMARK(BM_SwitchToBlock)->Apply(Paired<0, kCommandKinds - 1>);

void BM_SwitchBackToGroups(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  for (auto _ : bench) {
    Prepare(kind, 3);
    ReportPair(
        bench, [&] { return Millis([&] { w.form.BitBtn5->Click(); }); },
        [&] { return Millis([&] { Windows::SetPlain(*w.plain_output, kind.groups); }); });
  }
}
BENCHMARK(BM_SwitchBackToGroups)->Apply(Paired<0, kCommandKinds - 1>);

void BM_Repeat(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  for (auto _ : bench) {
    Prepare(kind, 2);
    ReportPair(
        bench, [&] { return Millis([&] { w.form.BitBtn6->Click(); }); },
        [&] {
          return Millis([&] {
            w.plain_input->clear();
            w.plain_output->clear();
          });
        });
  }
}
BENCHMARK(BM_Repeat)->Apply(Paired<0, kCommandKinds - 1>);

// Puts the caret into the middle of what `edit` holds and the focus there.
// The box's window active and the box with the focus, as a user puts the
// caret there (a click or Tab first), then the caret in the middle.
void CaretToMiddle(QPlainTextEdit& edit) {
  edit.window()->activateWindow();
  edit.setFocus();
  Settle();
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(edit.document()->characterCount() / 2);
  edit.setTextCursor(cursor);
  Settle();
}

// A digit typed into the middle of the longest code string in groups.
void BM_KeyIntoCodeGroups(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  Prepare(kind, 2);
  for (auto _ : bench) {
    CaretToMiddle(*w.form.Memo2);
    CaretToMiddle(*w.plain_output);
    ReportPair(
        bench, [&] { return Millis([&] { QTest::keyClick(w.form.Memo2, Qt::Key_1); }); },
        [&] { return Millis([&] { QTest::keyClick(w.plain_output, Qt::Key_1); }); });
  }
}
BENCHMARK(BM_KeyIntoCodeGroups)->Apply(Paired<kKinds - 1, kKinds - 1>);

// Page Down from the start, every page painted, the time for all pages:
// through the whole code groups, or kPages pages when TAVIK_BENCH_PAGES is
// set to that number (the plain box shapes the whole paragraph again for
// every paint, about a tenth of a second per page at this length).
double PageThrough(QPlainTextEdit& edit) {
  static const int kPages = qEnvironmentVariableIsSet("TAVIK_BENCH_PAGES")
                                ? qEnvironmentVariableIntValue("TAVIK_BENCH_PAGES")
                                : 100000;
  QTextCursor start = edit.textCursor();
  start.setPosition(0);
  edit.setTextCursor(start);
  edit.setFocus();
  Settle();
  return Millis([&] {
    QScrollBar& bar = *edit.verticalScrollBar();
    for (int page = 0; page < kPages && bar.value() < bar.maximum(); ++page) {
      QTest::keyClick(&edit, Qt::Key_PageDown);
      edit.viewport()->repaint();
    }
  });
}

void BM_PageThroughCodeGroups(benchmark::State& bench) {
  const Kind& kind = KindAt(static_cast<int>(bench.range(0)));
  bench.SetLabel(kind.name);
  Windows& w = TheWindows();
  Prepare(kind, 2);
  for (auto _ : bench) {
    ReportPair(
        bench, [&] { return PageThrough(*w.form.Memo2); },
        [&] { return PageThrough(*w.plain_output); });
  }
}
BENCHMARK(BM_PageThroughCodeGroups)->Apply(Paired<kKinds - 1, kKinds - 1>);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
