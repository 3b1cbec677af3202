// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The memos as a user meets them: a paste, a keystroke, the first space into
// a long unbroken text, the processor time while idle. Each interaction on
// the real window is set beside the same on a plain QPlainTextEdit in a
// window of its own, configured as a plain box would be for that text: same
// size and font, vertical scroll bar, word wrap, or breaking anywhere for a
// text without spaces. Project and reference alternate within every
// repetition, the first of the two changing from one repetition to the next,
// because the machines are shared and noisy. Each repetition reports both
// times (project_ms, reference_ms) and their ratio; the statistics over the
// repetitions give the median ratio and its spread (min, p25, p75, max).
//
// Times include the layout and the paint that follow, as processing the
// events after the action gives them. With TAVIK_BENCH_PEAK_MEMORY set, the
// pastes also report how far each lifted the process's resident memory at
// its peak (project_peak_mb, reference_peak_mb); the times of such a run are
// not for comparing (see main). Besides the window's memos, which decline pastes
// beyond their bounds, the platform layer's memo without a bound takes the
// same pastes and holds a line of 10,000,000 characters while idle.
// Offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/font.h"
#include "platform/controls/memo.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/message_box_answer.h"
#include "ui/main_form.h"

namespace {

using timing::Quantile;

using platform::operator""_win1252;

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

// Resident memory of the process, current and peak (VmRSS, VmHWM), in MB.
double StatusMb(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  double kb = 0;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, length) == 0) kb = std::atof(line + length);
  }
  std::fclose(status);
  return kb / 1024;
}

// How far an action lifted the process's resident memory above where it
// stood before, at its peak, in MB: the peak is reset first (Linux 4.0 on;
// 0 where it cannot be).
// Only with TAVIK_BENCH_PEAK_MEMORY set (see main).
bool measure_peaks = false;
double last_peak_growth_mb = 0;

double Millis(const std::function<void()>& action) {
  QElapsedTimer timer;
  timer.start();
  action();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Millis, and the action's peak memory growth in last_peak_growth_mb.
double MillisAndPeak(const std::function<void()>& action) {
  if (!measure_peaks) return Millis(action);
  const double before = StatusMb("VmRSS:");
  bool reset = false;
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    reset = std::fputs("5", refs) >= 0;
    reset = std::fclose(refs) == 0 && reset;
  }
  const double ms = Millis(action);
  last_peak_growth_mb = reset ? std::max(0.0, StatusMb("VmHWM:") - before) : 0;
  return ms;
}

// Processor time of the whole process, user and system, in milliseconds.
double CpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Processor time over 5 s while nothing happens, in milliseconds.
double IdleCpuOverFiveSeconds() {
  const double before = CpuMillis();
  QEventLoop loop;
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  return CpuMillis() - before;
}

std::string Unbroken(std::size_t length) {
  std::string text;
  while (text.size() < length) text += "abcdefghijklmnopqrstuvwxyz";
  text.resize(length);
  return text;
}

std::string Worded(std::size_t length) {
  static const std::string_view kWords[] = {
      "Wort",           "Haus",    "Sonne",   "Kraftfahrzeug",   "und", "der",
      "Straße"_win1252, "Zeitung", "gestern", "Bundesregierung", "ein", "mit"};
  std::string text;
  for (std::size_t i = 0; text.size() < length; ++i) {
    text += kWords[(i * 7) % std::size(kWords)];
    text += ' ';
  }
  text.resize(length);
  return text;
}

// The real window and, beside it, a plain box of the memos' size and font,
// and a bare memo of the platform layer (no paste limit) in a window of its
// own, of the same size and font.
struct Windows {
  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  QPlainTextEdit plain;
  platform::TMemo bare{nullptr};

  Windows() {
    form.FormCreate();
    form.show();
    plain.setFont(platform::ToQFont({"Courier New", 16, true, false, QColor()}));
    plain.resize(form.Memo1->size());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.show();
    bare.SetFont({"Courier New", 16, true, false, QColor()});
    bare.resize(form.Memo1->size());
    bare.show();
    Settle();
  }
  // The plain box as a user would set it up for `text`.
  void ConfigurePlainFor(const std::string& text) {
    plain.setWordWrapMode(text.find(' ') == std::string::npos
                              ? QTextOption::WrapAnywhere
                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
  void Activate(QWidget* window, QWidget* focus) {
    window->activateWindow();
    // The caret blinks only in the active window.
    if (!QTest::qWaitForWindowActive(window)) std::fprintf(stderr, "window not active\n");
    focus->setFocus();
    Settle();
  }
};

// Puts the caret into the middle of what `edit` holds.
void CaretToMiddle(QPlainTextEdit& edit) {
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(edit.document()->characterCount() / 2);
  edit.setTextCursor(cursor);
}

Windows& TheWindows() {
  static auto* windows = new Windows;
  return *windows;
}

// Runs `project` and `reference` (each returning its milliseconds) in
// alternating order and reports both and their ratio.
void ReportPair(benchmark::State& bench, const std::function<double()>& project,
                const std::function<double()>& reference) {
  static bool project_first = true;
  double project_ms = 0;
  double reference_ms = 0;
  double project_peak_mb = 0;
  double reference_peak_mb = 0;
  const auto run_project = [&] {
    last_peak_growth_mb = 0;
    project_ms = project();
    project_peak_mb = last_peak_growth_mb;
  };
  const auto run_reference = [&] {
    last_peak_growth_mb = 0;
    reference_ms = reference();
    reference_peak_mb = last_peak_growth_mb;
  };
  if (project_first) {
    run_project();
    run_reference();
  } else {
    run_reference();
    run_project();
  }
  project_first = !project_first;
  bench.SetIterationTime(project_ms / 1e3);
  bench.counters["project_ms"] = project_ms;
  bench.counters["reference_ms"] = reference_ms;
  bench.counters["ratio"] = reference_ms > 0 ? project_ms / reference_ms : 0;
  if (project_peak_mb > 0 || reference_peak_mb > 0) {
    bench.counters["project_peak_mb"] = project_peak_mb;
    bench.counters["reference_peak_mb"] = reference_peak_mb;
  }
}

template <class Bench>
Bench* WithSpread(Bench* bench) {
  return bench
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return Quantile(v, 0); })
      ->ComputeStatistics("p25", [](const std::vector<double>& v) { return Quantile(v, 0.25); })
      ->ComputeStatistics("p75", [](const std::vector<double>& v) { return Quantile(v, 0.75); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return Quantile(v, 1); });
}

// Registers a paired benchmark: one run per repetition, timed by hand as
// the project's side, with the spread over `kRepetitions` repetitions.
template <int kRepetitions>
void Paired(benchmark::internal::Benchmark* bench) {
  WithSpread(bench->Unit(benchmark::kMillisecond)
                 ->UseManualTime()
                 ->Iterations(1)
                 ->Repetitions(kRepetitions)
                 ->ReportAggregatesOnly());
}

// The longest code string the program writes into the output memo: grouped
// (458,738 characters), or as one block of digits (393,204).
std::string LongestCodeString(bool block) {
  if (block) return std::string(ui::kLongestCodeString / 7 * 6, '1');
  std::string text;
  while (text.size() < ui::kLongestCodeString) text += "010001 ";
  return text;
}

// Puts `text` into the plain box, set up as a user would set it up for it.
void ShowInPlain(Windows& w, const std::string& text) {
  w.ConfigurePlainFor(text);
  w.plain.setPlainText(platform::ToQString(text));
}

// Ctrl+V of `pasted` into `edit`, the focus in its active `window`, to the
// end of the layout and paint that follow; a box the paste opens is answered.
double PasteMillis(Windows& w, QWidget& window, QPlainTextEdit& edit, const QString& pasted) {
  w.Activate(&window, &edit);
  QGuiApplication::clipboard()->setText(pasted);
  return MillisAndPeak([&] {
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    test_support::AnswerNextMessageBox();
    Settle();
  });
}

// `key` typed into the middle of what `edit` holds, the focus in its active
// `window`, to the end of the layout and paint that follow.
double KeyMillis(Windows& w, QWidget& window, QPlainTextEdit& edit, Qt::Key key) {
  w.Activate(&window, &edit);
  CaretToMiddle(edit);
  Settle();
  return Millis([&] {
    QTest::keyClick(&edit, key);
    Settle();
  });
}

// Ctrl+V of a text into the emptied input memo; a text longer than the
// memo's bound is declined, with its message box opened and closed.
void BM_Paste(benchmark::State& bench) {
  const auto length = static_cast<std::size_t>(bench.range(0));
  const bool words = bench.range(1) != 0;
  const std::string text = words ? Worded(length) : Unbroken(length);
  const QString pasted = platform::ToQString(text);
  bench.SetLabel(words ? "with words" : "without spaces");
  Windows& w = TheWindows();
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          w.form.Memo1->Clear();
          return PasteMillis(w, w.form, *w.form.Memo1, pasted);
        },
        [&] {
          w.plain.clear();
          w.ConfigurePlainFor(text);
          return PasteMillis(w, w.plain, w.plain, pasted);
        });
  }
}
BENCHMARK(BM_Paste)
    ->Args({coding::kMaxTextLength, 0})
    ->Args({coding::kMaxTextLength, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Apply(Paired<9>);

// One key typed into the middle of the input memo holding 65,534 characters
// without a space: a letter, or the first space.
void BM_KeyIntoUnbrokenText(benchmark::State& bench) {
  const bool space = bench.range(0) != 0;
  const std::string text = Unbroken(coding::kMaxTextLength);
  const Qt::Key key = space ? Qt::Key_Space : Qt::Key_X;
  bench.SetLabel(space ? "the first space" : "a letter");
  Windows& w = TheWindows();
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          w.form.Memo1->SetText(text);
          return KeyMillis(w, w.form, *w.form.Memo1, key);
        },
        [&] {
          ShowInPlain(w, text);
          return KeyMillis(w, w.plain, w.plain, key);
        });
  }
}
BENCHMARK(BM_KeyIntoUnbrokenText)->Arg(0)->Arg(1)->Apply(Paired<9>);

// One key typed into the middle of the output memo holding the longest code
// string the program writes there, grouped or as one block.
void BM_KeyIntoLongestCodeString(benchmark::State& bench) {
  const bool block = bench.range(0) != 0;
  const std::string text = LongestCodeString(block);
  bench.SetLabel(block ? "output memo, 393,204 block" : "output memo, 458,738 grouped");
  Windows& w = TheWindows();
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          w.form.Memo2->SetText(text);
          return KeyMillis(w, w.form, *w.form.Memo2, Qt::Key_0);
        },
        [&] {
          ShowInPlain(w, text);
          return KeyMillis(w, w.plain, w.plain, Qt::Key_0);
        });
  }
  w.form.Memo2->Clear();
  w.plain.clear();
  Settle();
}
BENCHMARK(BM_KeyIntoLongestCodeString)->Arg(0)->Arg(1)->Apply(Paired<5>);

// Processor time over 5 s while the user does nothing, the caret blinking
// in a memo that holds one long line: the longest texts the memos take,
// since longer pastes are declined. The output memo with the longest code
// string (grouped, and as one block of digits), the input memo with 65,534
// characters without a space.
void BM_IdleCpuOverFiveSeconds(benchmark::State& bench) {
  const int which = static_cast<int>(bench.range(0));
  const char* const kLabels[] = {"output memo, 458,738 grouped", "output memo, 393,204 block",
                                 "input memo, 65,534 unbroken"};
  const std::string text =
      which == 2 ? Unbroken(coding::kMaxTextLength) : LongestCodeString(which == 1);
  bench.SetLabel(kLabels[which]);
  Windows& w = TheWindows();
  platform::TMemo* memo = which == 2 ? w.form.Memo1 : w.form.Memo2;
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          memo->SetText(text);
          w.Activate(&w.form, memo);
          return IdleCpuOverFiveSeconds();
        },
        [&] {
          ShowInPlain(w, text);
          w.Activate(&w.plain, &w.plain);
          return IdleCpuOverFiveSeconds();
        });
  }
  memo->Clear();
  w.plain.clear();
}
BENCHMARK(BM_IdleCpuOverFiveSeconds)->DenseRange(0, 2)->Apply(Paired<3>);

// The platform layer's memo without a paste limit, as any window of the
// program could use it: Ctrl+V of 1,000,000 characters into the emptied
// memo, without spaces and with words.
void BM_BareMemoPaste(benchmark::State& bench) {
  const auto length = static_cast<std::size_t>(bench.range(0));
  const bool words = bench.range(1) != 0;
  const std::string text = words ? Worded(length) : Unbroken(length);
  const QString pasted = platform::ToQString(text);
  bench.SetLabel(words ? "bare memo, with words" : "bare memo, without spaces");
  Windows& w = TheWindows();
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          w.bare.Clear();
          return PasteMillis(w, w.bare, w.bare, pasted);
        },
        [&] {
          w.plain.clear();
          w.ConfigurePlainFor(text);
          return PasteMillis(w, w.plain, w.plain, pasted);
        });
  }
  w.bare.Clear();
  w.plain.clear();
  Settle();
}
BENCHMARK(BM_BareMemoPaste)->Args({1000000, 0})->Args({1000000, 1})->Apply(Paired<5>);

// Processor time over 5 s while the user does nothing, the caret blinking
// in the middle of `edit` in its active `window`.
double IdleWithCaretInTheMiddle(Windows& w, QWidget& window, QPlainTextEdit& edit) {
  w.Activate(&window, &edit);
  CaretToMiddle(edit);
  Settle();
  return IdleCpuOverFiveSeconds();
}

// Processor time over 5 s while the user does nothing, the caret blinking
// in the middle of a bare memo (no paste limit) that holds one line of
// 10,000,000 characters without a space.
void BM_BareMemoIdleCpuOverFiveSeconds(benchmark::State& bench) {
  const std::string text = Unbroken(static_cast<std::size_t>(bench.range(0)));
  bench.SetLabel("bare memo, one line without spaces");
  Windows& w = TheWindows();
  for (auto _ : bench) {
    ReportPair(
        bench,
        [&] {
          w.bare.SetText(text);
          const double ms = IdleWithCaretInTheMiddle(w, w.bare, w.bare);
          w.bare.Clear();
          Settle();
          return ms;
        },
        [&] {
          ShowInPlain(w, text);
          const double ms = IdleWithCaretInTheMiddle(w, w.plain, w.plain);
          w.plain.clear();
          Settle();
          return ms;
        });
  }
}
BENCHMARK(BM_BareMemoIdleCpuOverFiveSeconds)->Arg(100)->Arg(10000000)->Apply(Paired<3>);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("TAVIK_BENCH_PEAK_MEMORY")) {
    measure_peaks = true;
    // Large blocks straight from and back to the system, without glibc's
    // threshold that rises after each free: otherwise a paste reuses memory
    // an earlier one freed but kept, and its peak would not show. This
    // makes large allocations dearer, so the times are not for comparing.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  }
  return RunWidgetBenchmarks(argc, argv);
}
