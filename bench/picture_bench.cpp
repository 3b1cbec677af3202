// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of drawing the evaluation window's two code trees, beside the
// reference of painting its bar chart into the same area: both for the
// sample text, into an image of the trees page at the window's default size
// (device pixel ratio 1) and of the copy "Als Bild kopieren" makes (ratio
// 2). Each iteration paints both, in alternating order; the iteration time
// is the trees', and the counters give the chart's mean and the ratio
// trees / chart per iteration (median and range).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/widget_benchmark_main.h"
#include "engine/coding.h"
#include "platform/pictures/bar_chart_picture.h"
#include "platform/pictures/code_tree_picture.h"
#include "ui/evaluation_texts.h"
#include "ui/sample_text.h"

namespace {

using timing::InAlternatingOrder;
using timing::Milliseconds;

ui::EvaluationTexts SampleTexts() {
  std::string input;
  for (const std::string& line : ui::SampleText()) {
    if (!input.empty()) input += "\r\n";
    input += line;
  }
  const std::string cleaned = coding::CleanText(input, [](const coding::CleanStep&) {});
  std::string code_string;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                     [](const coding::EncodeStep&) {});
  return ui::FormatEvaluation(coding::Evaluate(cleaned, code_string));
}

QFont Sans(int pixels) {
  QFont font("MS Sans Serif");
  font.setPixelSize(pixels);
  return font;
}

struct Case {
  const char* name;
  QSize size;  // of the whole area, in the window's pixels
  double pixel_ratio;
};
const Case kCases[] = {
    {"trees page 620x540", {620, 540}, 1.0},
    {"copy 1400x900 at ratio 2", {1400, 900}, 2.0},
};

void BM_PaintBothTrees(benchmark::State& bench) {
  const Case& c = kCases[bench.range(0)];
  bench.SetLabel(c.name);
  const ui::EvaluationTexts texts = SampleTexts();
  platform::BarChartPicture chart;
  chart.Bars = texts.Bars;
  chart.Maximum = texts.ChartMaximum;
  chart.Ticks = texts.ChartTicks;
  QImage image(c.size * c.pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(c.pixel_ratio);
  const QRect area(QPoint(0, 0), c.size);
  const int half = c.size.width() / 2;

  auto paint_trees = [&] {
    QPainter painter(&image);
    platform::PaintCodeTree(painter, QRect(0, 0, half, c.size.height()), Sans(14), Qt::black,
                            Qt::white, {}, texts.TableTree.Picture);
    platform::PaintCodeTree(painter, QRect(half, 0, c.size.width() - half, c.size.height()),
                            Sans(14), Qt::black, Qt::white, {}, texts.OptimalTree.Picture);
  };
  auto paint_chart = [&] {
    QPainter painter(&image);
    platform::PaintBarChart(painter, area, Sans(12), Qt::black, Qt::white, chart);
  };

  std::vector<double> ratios;
  double chart_total = 0;
  for (auto _ : bench) {
    double trees_ms = 0;
    double chart_ms = 0;
    InAlternatingOrder(
        ratios.size(), [&] { trees_ms = Milliseconds(paint_trees); },
        [&] { chart_ms = Milliseconds(paint_chart); });
    benchmark::DoNotOptimize(image.constBits());
    bench.SetIterationTime(trees_ms / 1000.0);
    ratios.push_back(trees_ms / chart_ms);
    chart_total += chart_ms;
  }
  bench.counters["reference_ms"] = chart_total / static_cast<double>(ratios.size());
  timing::ReportRatios(bench, std::move(ratios));
}
BENCHMARK(BM_PaintBothTrees)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
