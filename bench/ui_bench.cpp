// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the commands through the real window, offscreen, with the events
// processed afterwards so that the widgets are brought up to date and laid
// out. Each worst case is set beside a reference that writes only the final
// texts into the same controls once. The evaluation window's first opening
// is timed beside a plain Qt window that shows the same texts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "tests/support/message_box_answer.h"
#include "ui/evaluation_texts.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"

namespace {

using timing::InAlternatingOrder;
using timing::Milliseconds;

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

struct Window {
  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  Window() {
    form.FormCreate();
    form.show();
    Settle();
  }
};

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

// Inputs of the worst cases: no growth, the largest growth that fits, and
// all 6-bit symbols.
std::string WorstCase(int which) {
  switch (which) {
    case 0: return Repeat("abcdefghijklmnopqrstuvwxyz", coding::kMaxTextLength);
    case 1: {
      std::size_t count = coding::kMaxTextLength / 6;
      while (coding::FitsCleaningLimit(std::string(count + 1, '7'))) ++count;
      return std::string(count, '7');
    }
    default: return Repeat("MOBWFKZPVJYX.,Q:-#", coding::kMaxTextLength);
  }
}
const char* const kWorstCaseNames[] = {"no growth", "maximum growth", "6-bit symbols"};

// Times `action` on a fresh window whose input memo holds `input`; the
// window's creation and destruction are not timed.
template <class Action>
void TimeInFreshWindow(benchmark::State& bench, const std::string* input, Action action) {
  for (auto _ : bench) {
    bench.PauseTiming();
    auto window = std::make_unique<Window>();
    if (input != nullptr) {
      window->form.Memo1->SetText(*input);
      Settle();
    }
    bench.ResumeTiming();
    action(window->form);
    Settle();
    bench.PauseTiming();
    window.reset();
    bench.ResumeTiming();
  }
}

void BM_SampleTextWorkflow(benchmark::State& bench) {
  TimeInFreshWindow(bench, nullptr, [](ui::TForm1& form) {
    form.BitBtn4->Click();
    form.BitBtn2->Click();
    form.BitBtn5->Click();
    form.BitBtn5->Click();
  });
}
BENCHMARK(BM_SampleTextWorkflow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Clean and generate through the buttons, with every step shown.
void BM_WorstCaseEndToEnd(benchmark::State& bench) {
  const std::string input = WorstCase(static_cast<int>(bench.range(0)));
  bench.SetLabel(kWorstCaseNames[bench.range(0)]);
  TimeInFreshWindow(bench, &input, [](ui::TForm1& form) {
    form.BitBtn4->Click();
    form.BitBtn2->Click();
  });
}
BENCHMARK(BM_WorstCaseEndToEnd)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same final texts written once into the same controls.
void BM_WorstCaseReference(benchmark::State& bench) {
  const std::string input = WorstCase(static_cast<int>(bench.range(0)));
  bench.SetLabel(kWorstCaseNames[bench.range(0)]);
  const std::string cleaned = coding::CleanText(input, [](const coding::CleanStep&) {});
  std::string code_string;
  std::uint32_t bits = 0;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                     [&bits](const coding::EncodeStep& step) { bits = step.BitCount; });
  TimeInFreshWindow(bench, &input, [&](ui::TForm1& form) {
    form.Memo1->SetText(cleaned);
    form.Edit1->SetText(std::to_string(cleaned.size()));
    form.StatusBar1->SetPanelText(1, std::to_string(cleaned.size()));
    form.Memo2->SetText(code_string);
    form.Edit2->SetText(std::to_string(bits));
    form.StatusBar1->SetPanelText(3, std::to_string(bits));
  });
}
BENCHMARK(BM_WorstCaseReference)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cleaned text and the code string that the evaluation reads: the
// sample text, or 65,534 symbols of 6 bits, the largest code string.
std::pair<std::string, std::string> CodedText(int which) {
  std::string cleaned;
  if (which == 0) {
    std::string input;
    for (const std::string& line : ui::SampleText()) {
      if (!input.empty()) input += "\r\n";
      input += line;
    }
    cleaned = coding::CleanText(input, [](const coding::CleanStep&) {});
  } else {
    cleaned = Repeat("MOBWFKZPVJYX.,Q:-#", coding::kMaxTextLength);
  }
  std::string code_string;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                     [](const coding::EncodeStep&) {});
  return {cleaned, code_string};
}
const char* const kCodedTextNames[] = {"sample text", "65534 six-bit symbols"};

// What the reference shows: the same texts in plain Qt widgets, a label and a
// value per figure and per readability line, and a 33 x 7 table.
class ReferenceWindow : public QWidget {
 public:
  explicit ReferenceWindow(const ui::EvaluationTexts& texts) {
    setGeometry(20, 20, 1240, 744);
    int top = 0;
    auto add_row = [&](std::string_view label, const std::string& value) {
      auto* name = new QLabel(platform::ToQString(label), this);
      name->setGeometry(12, top, 160, 24);
      auto* shown = new QLabel(platform::ToQString(value), this);
      shown->setGeometry(176, top, 412, 24);
      top += 28;
    };
    for (std::size_t i = 0; i < ui::kFigureCount; ++i)
      add_row(ui::kFigureRows[i].Label, texts.Figures[i]);
    for (std::size_t i = 0; i < ui::kReadabilityCount; ++i) {
      add_row(ui::kReadabilityRows[i].Label, texts.Readability[i]);
    }
    auto* table = new QTableWidget(static_cast<int>(coding::kSymbolCount) + 1,
                                   static_cast<int>(ui::kTableColumns), this);
    table->setGeometry(624, 64, 604, 458);
    for (std::size_t c = 0; c < ui::kTableColumns; ++c) {
      table->setItem(0, static_cast<int>(c),
                     new QTableWidgetItem(platform::ToQString(ui::kSymbolColumns[c].Head)));
      for (std::size_t r = 0; r < coding::kSymbolCount; ++r) {
        table->setItem(static_cast<int>(r + 1), static_cast<int>(c),
                       new QTableWidgetItem(platform::ToQString(texts.Table[r][c])));
      }
    }
  }
};

// The first opening of the evaluation window on a main window whose state
// holds the coded text: creating the window, evaluating, filling, showing
// and painting it. In the same iteration, in alternating order, the
// reference window is created, filled with the same texts and shown. The
// iteration time is the evaluation window's; the counters give the
// reference's mean and the ratio of the two per iteration (median and range).
void BM_EvaluationOpen(benchmark::State& bench) {
  const auto [cleaned, code_string] = CodedText(static_cast<int>(bench.range(0)));
  bench.SetLabel(kCodedTextNames[bench.range(0)]);
  const ui::EvaluationTexts texts = ui::FormatEvaluation(coding::Evaluate(cleaned, code_string));
  std::vector<double> ratios;
  double reference_total = 0;
  for (auto _ : bench) {
    auto window = std::make_unique<Window>();
    window->state.CleanedText = cleaned;
    window->state.CodeString = code_string;
    Settle();
    std::unique_ptr<ReferenceWindow> reference;
    double evaluation_ms = 0;
    double reference_ms = 0;
    auto time_evaluation = [&] {
      evaluation_ms = Milliseconds([&] {
        window->form.Auswertung1->Click();
        Settle();
      });
    };
    auto time_reference = [&] {
      reference_ms = Milliseconds([&] {
        reference = std::make_unique<ReferenceWindow>(texts);
        reference->show();
        Settle();
      });
    };
    InAlternatingOrder(ratios.size(), time_evaluation, time_reference);
    bench.SetIterationTime(evaluation_ms / 1000.0);
    ratios.push_back(evaluation_ms / reference_ms);
    reference_total += reference_ms;
    reference.reset();
    window.reset();
    Settle();
  }
  bench.counters["reference_ms"] = reference_total / static_cast<double>(ratios.size());
  timing::ReportRatios(bench, std::move(ratios));
}
BENCHMARK(BM_EvaluationOpen)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);

// The first opening of "Auswertung" (0) or "Schritte" (1) after the
// longest input of six-bit symbols was cleaned and coded through the main
// window, against showing an empty window of the same size: the menu
// entry's click to the painted window, and in the same iteration, in
// alternating order, the empty window shown and painted. The iteration
// time is the second window's; the counters give the empty window's mean
// and the median and range of the difference of the two per iteration.
void BM_SecondWindowAgainstEmpty(benchmark::State& bench) {
  const bool steps = bench.range(0) != 0;
  bench.SetLabel(steps ? "Schritte" : "Auswertung");
  const std::string input = Repeat("MOBWFKZPVJYX.,Q:-#", coding::kMaxTextLength);
  std::vector<double> differences;
  double empty_total = 0;
  for (auto _ : bench) {
    auto window = std::make_unique<Window>();
    window->form.Memo1->SetText(input);
    window->form.BitBtn4->Click();
    window->form.BitBtn2->Click();
    Settle();
    platform::TMenuItem& entry = steps ? *window->form.Schritte3 : *window->form.Auswertung1;
    QWidget empty;
    double second_ms = 0;
    double empty_ms = 0;
    auto time_second = [&] {
      second_ms = Milliseconds([&] {
        entry.Click();
        Settle();
      });
    };
    auto time_empty = [&] {
      // The size of the window it stands for, from the same place.
      empty.setGeometry(705, 48, 640, steps ? 649 : 680);
      empty_ms = Milliseconds([&] {
        empty.show();
        Settle();
      });
    };
    InAlternatingOrder(differences.size(), time_second, time_empty);
    bench.SetIterationTime(second_ms / 1000.0);
    differences.push_back(second_ms - empty_ms);
    empty_total += empty_ms;
    window.reset();
    Settle();
  }
  std::sort(differences.begin(), differences.end());
  bench.counters["empty_ms"] = empty_total / static_cast<double>(differences.size());
  bench.counters["difference_ms_median"] = differences[differences.size() / 2];
  bench.counters["difference_ms_min"] = differences.front();
  bench.counters["difference_ms_max"] = differences.back();
}
BENCHMARK(BM_SecondWindowAgainstEmpty)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// How long the program is busy when it refuses an input, from the click on
// "Eingabetext bereigen" until the "Achtung" box runs and is answered at its
// first pass (the end of the command included): the time in which a close
// request for the window is queued behind the box. Input 0 is the empty
// input, the reference: the box alone. Run with
// --benchmark_enable_random_interleaving=true to interleave the cases.
void BM_RefusalUntilTheBoxAnswers(benchmark::State& bench) {
  const std::size_t length = static_cast<std::size_t>(bench.range(0));
  const std::string input(length, 'x');
  bench.SetLabel(length == 0 ? "empty (reference)" : std::to_string(length) + " characters");
  TimeInFreshWindow(bench, &input, [](ui::TForm1& form) {
    test_support::AnswerNextMessageBox();
    form.BitBtn4->Click();
  });
}
BENCHMARK(BM_RefusalUntilTheBoxAnswers)
    ->Arg(0)
    ->Arg(65535)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
