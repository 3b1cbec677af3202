// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The step window's slider at the length limit: each move, one step by a
// key or a jump to a step drawn at random, to the end of the layout and
// paint that follow, beside setting the same text into a plain
// QPlainTextEdit of the same size and font, set up as a plain box would be
// for that text (word wrap, or breaking anywhere for a text without
// spaces). On the coding page the text that changes is the code string so
// far (the cleaned text beside it stays), so the reference sets that.
// Project and reference alternate move by move, the first of the two
// changing from one move to the next, because the machines are shared and
// noisy. Each repetition reports the mean time per move of both
// (project_ms, reference_ms), the project's slowest move (project_worst_ms)
// and the ratio of the means; the statistics over the repetitions give the
// median ratio and its spread. Offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"
#include "ui/steps_form.h"

namespace {

using timing::InAlternatingOrder;
using timing::Quantile;

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

double Millis(const std::function<void()>& action) {
  QElapsedTimer timer;
  timer.start();
  action();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

// The program's sample text, again and again, as long as the cleaning
// accepts it: words, digits, umlauts, marks and line breaks.
std::string RepeatedSampleText() {
  std::string sample;
  for (const std::string& line : ui::SampleText()) sample += line + "\r\n";
  std::size_t fits = 0;
  std::size_t fails = coding::kMaxTextLength + 1;
  while (fails - fits > 1) {
    const std::size_t middle = (fits + fails) / 2;
    (coding::FitsCleaningLimit(Repeat(sample, middle)) ? fits : fails) = middle;
  }
  return Repeat(sample, fits);
}

enum class Case { kLetters, kSampleText, kCoding };
const char* const kCaseNames[] = {"clean, 65,534 letters", "clean, sample text repeated",
                                  "code, 65,534 six-bit symbols"};

std::string InputOf(Case which) {
  switch (which) {
    case Case::kLetters: return Repeat("abcdefghijklmnopqrstuvwxyz", coding::kMaxTextLength);
    case Case::kSampleText: return RepeatedSampleText();
    case Case::kCoding: return Repeat("MOBWFKZPVJYX.,Q:-#", coding::kMaxTextLength);
  }
  return {};
}

// The main window with the input cleaned (and coded for the coding page),
// its step window open at that page, and the plain box beside it.
struct Windows {
  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  ui::TStepsForm* steps = nullptr;
  QPlainTextEdit plain;
  // The same steps recorded apart from the window, for the reference's texts.
  std::optional<coding::CleanStepRecord> clean;
  std::optional<coding::EncodeStepRecord> encode;

  explicit Windows(Case which) {
    const std::string input = InputOf(which);
    clean.emplace(input);
    const std::string cleaned =
        coding::CleanText(input, [this](const coding::CleanStep& step) { clean->Add(step); });
    if (which == Case::kCoding) {
      encode.emplace(cleaned);
      std::string code_string;
      coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                         [this](const coding::EncodeStep& step) { encode->Add(step); });
    }

    form.FormCreate();
    form.show();
    form.Memo1->SetText(input);
    Settle();
    form.BitBtn4->Click();
    if (which == Case::kCoding) form.BitBtn2->Click();
    Settle();
    form.Schritte1->Click();
    Settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* found = dynamic_cast<ui::TStepsForm*>(window)) steps = found;
    }
    const platform::TTextView& view = which == Case::kCoding ? *steps->CodeView : *steps->CleanView;
    plain.setFont(view.font());
    plain.resize(view.size());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.show();
    Settle();
  }
  // The text that changes on the project's page after step `step`.
  std::string TextAt(std::uint32_t step) const {
    if (encode) return std::string(encode->CodeStringAt(step));
    return clean->TextAt(step).Joined();
  }
};

// Puts `text` into the plain box, set up as a user would set it up for it.
void ShowInPlain(QPlainTextEdit& plain, const std::string& text) {
  plain.setWordWrapMode(text.find(' ') == std::string::npos
                            ? QTextOption::WrapAnywhere
                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
  plain.setPlainText(platform::ToQString(text));
}

constexpr int kMovesPerRepetition = 20;

// range(0): the case; range(1): 0 one step by the Right key, 1 a jump to a
// step drawn at random.
void BM_SliderMove(benchmark::State& bench) {
  const auto which = static_cast<Case>(bench.range(0));
  const bool jumps = bench.range(1) != 0;
  bench.SetLabel(std::string(kCaseNames[bench.range(0)]) +
                 (jumps ? ", random jumps" : ", single steps"));
  // Kept for the next run of the same case; never destroyed, as the
  // application object goes first.
  static Windows* windows = nullptr;
  static int windows_case = -1;
  if (windows_case != static_cast<int>(which)) {
    delete windows;
    Settle();
    windows = new Windows(which);
    windows_case = static_cast<int>(which);
  }
  ui::TStepsForm& steps = *windows->steps;
  const int last = steps.TrackBar1->Max();
  static std::mt19937 rng(2026);
  for (auto _ : bench) {
    double project_total = 0;
    double project_worst = 0;
    double reference_total = 0;
    // Single steps start from a place drawn at random, far enough from the end.
    steps.TrackBar1->SetPosition(
        std::uniform_int_distribution<int>(0, last - kMovesPerRepetition)(rng));
    Settle();
    for (int move = 0; move < kMovesPerRepetition; ++move) {
      const int target = jumps ? std::uniform_int_distribution<int>(0, last)(rng)
                               : steps.TrackBar1->Position() + 1;
      const std::string text = windows->TextAt(static_cast<std::uint32_t>(target));
      double project_ms = 0;
      double reference_ms = 0;
      auto run_project = [&] {
        project_ms = Millis([&] {
          if (jumps) {
            steps.TrackBar1->SetPosition(target);
          } else {
            QTest::keyClick(steps.TrackBar1, Qt::Key_Right);
          }
          Settle();
        });
      };
      auto run_reference = [&] {
        reference_ms = Millis([&] {
          ShowInPlain(windows->plain, text);
          Settle();
        });
      };
      InAlternatingOrder(move, run_project, run_reference);
      if (steps.TrackBar1->Position() != target) {
        bench.SkipWithError("the slider did not reach the step");
        return;
      }
      project_total += project_ms;
      project_worst = std::max(project_worst, project_ms);
      reference_total += reference_ms;
    }
    bench.SetIterationTime(project_total / kMovesPerRepetition / 1e3);
    bench.counters["project_ms"] = project_total / kMovesPerRepetition;
    bench.counters["project_worst_ms"] = project_worst;
    bench.counters["reference_ms"] = reference_total / kMovesPerRepetition;
    bench.counters["ratio"] = project_total / reference_total;
  }
}
BENCHMARK(BM_SliderMove)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return Quantile(v, 0); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return Quantile(v, 1); })
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
