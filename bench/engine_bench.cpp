// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of the two step-by-step operations, CleanText and EncodeText, on
// the largest texts the window accepts (65,534 working characters), each with
// the receivers a window can use: one that only reads the length, one that
// copies the whole reported text after every step, and one that keeps its own
// copy up to date from the change hints. Then the whole evaluation of a coded
// text at that size, beside EncodeText of the same text as its reference.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/coding.h"

namespace {

using coding::CleanStep;
using coding::EncodeStep;
using coding::kMaxTextLength;

enum class Receiver { kLengthOnly, kCopyWholeText, kApplyHint };

std::string Cycle(std::string_view pattern, std::size_t length) {
  std::string text;
  text.reserve(length);
  while (text.size() < length) text += pattern[text.size() % pattern.size()];
  return text;
}

// Lower-case letters: every step upper-cases one character in place.
std::string NoGrowthInput() { return Cycle("abcdefghijklmnopqrstuvwxyz", kMaxTextLength); }

// As many '7' as the limit admits, each written out as «SIEBEN», so that
// every step inserts into the middle of the longest possible text; a few
// letters fill it up to exactly the limit.
std::size_t MostSevensThatFit() {
  std::size_t fits = 0;
  std::size_t too_many = kMaxTextLength + 1;
  while (too_many - fits > 1) {
    const std::size_t middle = (fits + too_many) / 2;
    (coding::LargestWorkingLength(std::string(middle, '7')) <= kMaxTextLength ? fits : too_many) =
        middle;
  }
  return fits;
}

std::string MaxGrowthInput() {
  const std::size_t sevens = MostSevensThatFit();
  std::string input(sevens, '7');
  input.append(kMaxTextLength - coding::LargestWorkingLength(input), 'a');
  return input;
}

// Symbols with 6-bit codes only, the most expensive text to encode.
std::string SixBitInput() { return Cycle("MOBWFKZPVJYX.,Q:-#", kMaxTextLength); }

std::string Cleaned(std::string_view input) {
  return coding::CleanText(input, [](const CleanStep&) {});
}

template <Receiver kReceiver>
void BM_CleanText(benchmark::State& state, const std::string& input) {
  if (!coding::FitsCleaningLimit(input) || coding::LargestWorkingLength(input) != kMaxTextLength) {
    state.SkipWithError("input does not reach exactly the cleaning limit");
    return;
  }
  std::string shown;
  std::string result;
  std::uint64_t reports = 0;
  for (auto _ : state) {
    shown = input;  // what the input memo holds before the first step
    reports = 0;
    result = coding::CleanText(input, [&](const CleanStep& step) {
      ++reports;
      if constexpr (kReceiver == Receiver::kCopyWholeText) {
        shown.assign(step.Text);
      } else if constexpr (kReceiver == Receiver::kApplyHint) {
        shown.replace(step.Offset, step.Removed, step.Text.data() + step.Offset, step.Inserted);
      } else {
        benchmark::DoNotOptimize(step.Length);
      }
    });
    benchmark::DoNotOptimize(result.data());
    benchmark::DoNotOptimize(shown.data());
  }
  if (kReceiver != Receiver::kLengthOnly && shown != result) {
    state.SkipWithError("the receiver's copy differs from the cleaned text");
  }
  state.counters["input"] = static_cast<double>(input.size());
  state.counters["reports"] = static_cast<double>(reports);
  state.counters["result"] = static_cast<double>(result.size());
}

template <Receiver kReceiver>
void BM_EncodeText(benchmark::State& state, const std::string& input) {
  const std::string cleaned = Cleaned(input);
  const auto n = static_cast<std::uint32_t>(cleaned.size());
  std::string shown;
  std::string code_string;
  std::uint32_t bits = 0;
  for (auto _ : state) {
    shown.clear();
    code_string.clear();
    coding::EncodeText(cleaned, n, code_string, [&](const EncodeStep& step) {
      bits = step.BitCount;
      if constexpr (kReceiver == Receiver::kCopyWholeText) {
        shown.assign(step.CodeString);
      } else if constexpr (kReceiver == Receiver::kApplyHint) {
        shown.append(step.CodeString.substr(step.Length - step.Appended));
      } else {
        benchmark::DoNotOptimize(step.Length);
      }
    });
    benchmark::DoNotOptimize(code_string.data());
    benchmark::DoNotOptimize(shown.data());
  }
  if (kReceiver != Receiver::kLengthOnly && shown != code_string) {
    state.SkipWithError("the receiver's copy differs from the code string");
  }
  state.counters["symbols"] = static_cast<double>(n);
  state.counters["code_chars"] = static_cast<double>(code_string.size());
  state.counters["bits"] = static_cast<double>(bits);
}

struct Workload {
  const char* name;
  std::string (*make)();
};

constexpr Workload kWorkloads[] = {
    {"NoGrowth", &NoGrowthInput},
    {"MaxGrowth", &MaxGrowthInput},
    {"SixBitSymbols", &SixBitInput},
};

template <Receiver kReceiver>
void RegisterFor(const char* receiver_name) {
  for (const Workload& workload : kWorkloads) {
    const std::string suffix = std::string(workload.name) + "/" + receiver_name;
    const auto make = workload.make;
    benchmark::RegisterBenchmark(
        ("CleanText/" + suffix).c_str(),
        [make](benchmark::State& state) { BM_CleanText<kReceiver>(state, make()); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(
        ("EncodeText/" + suffix).c_str(),
        [make](benchmark::State& state) { BM_EncodeText<kReceiver>(state, make()); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
}

// A cleaned German text with the usual spread of letters and marks.
std::string SampleLikeText() {
  return Cycle(
      "DER WETTERDIENST MELDET FUER DAS WOCHENENDE DEUTLICH MILDERE TEMPERATUREN. NACH "
      "EINER FROSTIGEN WOCHE MIT TIEFSTWERTEN VON BIS ZU ZWOELF GRAD UNTER NULL STEIGEN DIE "
      "WERTE AM SAMSTAG IN WEITEN TEILEN DES LANDES AUF ACHT BIS FUENFZEHN GRAD. HAMBURG: IM "
      "HAFEN WURDEN IM VERGANGENEN JAHR SIEBENTAUSEND SCHIFFE ABGEFERTIGT, DREI PROZENT MEHR "
      "ALS IM JAHR DAVOR. DIE STRECKE FUEHRT UEBER EINUNDZWANZIG KILOMETER VOM DOM AM "
      "RHEINUFER ENTLANG BIS ZUM STADION UND ZURUECK. ",
      kMaxTextLength);
}

// Only '-' and '#': the block form has one reading, so the search for a
// second one has to look at every symbol.
std::string OneReadingText() { return Cycle("-#", kMaxTextLength); }

constexpr Workload kEvaluationWorkloads[] = {
    {"SampleLike", &SampleLikeText},
    {"SixBitSymbols", &SixBitInput},
    {"OneReading", &OneReadingText},
};

// Everything the evaluation window computes, from the cleaned text and the
// code string as the main window holds them after the generate command.
void BM_Evaluate(benchmark::State& state, const std::string& cleaned) {
  std::string code_string;
  coding::EncodeText(cleaned, static_cast<std::uint32_t>(cleaned.size()), code_string,
                     [](const EncodeStep&) {});
  for (auto _ : state) {
    coding::Evaluation evaluation = coding::Evaluate(cleaned, code_string);
    benchmark::DoNotOptimize(evaluation);
  }
  const coding::Evaluation evaluation = coding::Evaluate(cleaned, code_string);
  if (!evaluation.Comparison.Matches || !evaluation.Figures) {
    state.SkipWithError("the code string does not read back as the text");
    return;
  }
  state.counters["symbols"] = static_cast<double>(evaluation.Figures->Symbols);
  state.counters["code_chars"] = static_cast<double>(code_string.size());
  state.counters["bits"] = static_cast<double>(evaluation.Figures->Bits);
  state.counters["parting_at"] =
      evaluation.Ambiguity ? static_cast<double>(evaluation.Ambiguity->SymbolPosition) : 0.0;
}

// Repetitions are left to the command line, so that the evaluation and its
// reference can be run interleaved:
//   engine_bench --benchmark_filter='^Evaluat' --benchmark_repetitions=15
//                --benchmark_enable_random_interleaving=true
void RegisterEvaluation() {
  for (const Workload& workload : kEvaluationWorkloads) {
    const auto make = workload.make;
    benchmark::RegisterBenchmark(("Evaluate/" + std::string(workload.name)).c_str(),
                                 [make](benchmark::State& state) { BM_Evaluate(state, make()); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ("EvaluateReference/EncodeText/" + std::string(workload.name)).c_str(),
        [make](benchmark::State& state) { BM_EncodeText<Receiver::kLengthOnly>(state, make()); })
        ->Unit(benchmark::kMillisecond);
  }
}

const bool kRegistered = [] {
  RegisterFor<Receiver::kLengthOnly>("LengthOnly");
  RegisterFor<Receiver::kCopyWholeText>("CopyWholeText");
  RegisterFor<Receiver::kApplyHint>("ApplyHint");
  RegisterEvaluation();
  return true;
}();

}  // namespace
