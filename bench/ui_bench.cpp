// Speed of the commands through the real window, offscreen, with the events
// processed afterwards so that the widgets are brought up to date and laid
// out. Each worst case is set beside a reference that writes only the final
// texts into the same controls once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "engine/coding.h"
#include "platform/application.h"
#include "platform/pending_updates.h"
#include "ui/main_form.h"
#include "ui/sample_text.h"

namespace {

void Settle() {
  platform::PendingUpdates::Instance().FlushAll();
  QCoreApplication::processEvents();
}

struct Window {
  ui::CodingState state;
  ui::TForm1 form{state};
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  platform::TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
