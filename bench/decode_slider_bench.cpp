// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoding window's slider at the largest sizes: the longest code
// string (65,534 six-bit symbols) taken over as 458,738 characters of
// groups, and as its 393,204-bit block. Each move, one bit by a key or a
// jump to a bit drawn at random, to the end of the layout and paint that
// follow, beside setting the text read so far into a plain QPlainTextEdit
// of the same size and font, as for the step window (steps_bench.cpp).
// Project and reference alternate move by move; each repetition reports the
// mean time per move of both, the project's slowest move and the ratio of
// the means. Goal: every move within 50 ms. Offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/application/application.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"
#include "ui/decode_form.h"
#include "ui/main_form.h"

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

const char* const kCaseNames[] = {"458,738 characters of groups", "393,204-bit block"};

struct Windows {
  ui::CodingState state;
  ui::TForm1 form{*platform::Application, state};
  ui::TDecodeForm* decode = nullptr;
  QPlainTextEdit plain;
  // The same reading made apart from the window, for the reference's texts.
  std::string bits;
  coding::BitReading reading;
  coding::CodeReader reader{coding::TableCodes()};

  explicit Windows(bool block) {
    std::string input;
    constexpr std::string_view kSixBit = "MOBWFKZPVJYX.,Q:-#";
    for (std::size_t i = 0; i < coding::kMaxTextLength; ++i) input += kSixBit[i % kSixBit.size()];
    form.FormCreate();
    form.show();
    form.Memo1->SetText(input);
    Settle();
    form.BitBtn4->Click();
    form.BitBtn2->Click();
    if (block) form.BitBtn5->Click();
    Settle();
    form.Decodieren1->Click();
    Settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* found = dynamic_cast<ui::TDecodeForm*>(window)) decode = found;
    }
    decode->TakeOverButton->Click();
    decode->Pages->SetActivePageIndex(1);
    Settle();
    const coding::BitInput read = coding::ReadBitInput(form.Memo2->Text());
    bits = read.Bits;
    reading =
        block ? coding::ReadBlock(bits, reader).Shortest : coding::ReadGroups(read, reader).Reading;
    plain.setFont(decode->SoFarView->font());
    plain.resize(decode->SoFarView->size());
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setWordWrapMode(QTextOption::WrapAnywhere);  // the symbols have no spaces
    plain.show();
    Settle();
  }
  std::string TextAt(int bit) const {
    if (bit == 0) return {};
    const coding::BitStep step =
        coding::StepOfReading(bits, reading, reader, static_cast<std::size_t>(bit));
    return reading.Symbols.substr(0, step.SymbolsRead);
  }
};

constexpr int kMovesPerRepetition = 20;

// range(0): 0 groups, 1 block; range(1): 0 one bit by the Right key, 1 a
// jump to a bit drawn at random.
void BM_DecodeSliderMove(benchmark::State& bench) {
  const bool block = bench.range(0) != 0;
  const bool jumps = bench.range(1) != 0;
  bench.SetLabel(std::string(kCaseNames[bench.range(0)]) +
                 (jumps ? ", random jumps" : ", single steps"));
  static Windows* windows = nullptr;
  static int windows_case = -1;
  if (windows_case != static_cast<int>(bench.range(0))) {
    delete windows;
    Settle();
    windows = new Windows(block);
    windows_case = static_cast<int>(bench.range(0));
  }
  ui::TDecodeForm& decode = *windows->decode;
  const int last = decode.TrackBar1->Max();
  static std::mt19937 rng(2026);
  for (auto _ : bench) {
    double project_total = 0;
    double project_worst = 0;
    double reference_total = 0;
    decode.TrackBar1->SetPosition(
        std::uniform_int_distribution<int>(0, last - kMovesPerRepetition)(rng));
    Settle();
    for (int move = 0; move < kMovesPerRepetition; ++move) {
      const int target = jumps ? std::uniform_int_distribution<int>(0, last)(rng)
                               : decode.TrackBar1->Position() + 1;
      const std::string text = windows->TextAt(target);
      double project_ms = 0;
      double reference_ms = 0;
      auto run_project = [&] {
        project_ms = Millis([&] {
          if (jumps) {
            decode.TrackBar1->SetPosition(target);
          } else {
            QTest::keyClick(decode.TrackBar1, Qt::Key_Right);
          }
          Settle();
        });
      };
      auto run_reference = [&] {
        reference_ms = Millis([&] {
          windows->plain.setPlainText(platform::ToQString(text));
          Settle();
        });
      };
      InAlternatingOrder(static_cast<std::size_t>(move), run_project, run_reference);
      if (decode.TrackBar1->Position() != target) {
        bench.SkipWithError("the slider did not reach the bit");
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
BENCHMARK(BM_DecodeSliderMove)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return Quantile(v, 0); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return Quantile(v, 1); })
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
