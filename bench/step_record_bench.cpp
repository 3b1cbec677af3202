// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The records of a cleaning's steps on their own, at the length limit: the
// memory a record takes (as it counts itself, and as the heap grew while it
// was made), what recording adds to a cleaning, and how long rebuilding the
// working text at a step takes. The inputs are the cleanings of 65,534
// characters with the most steps, each step keeping what the record keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_timing.h"
#include "engine/coding.h"
#include "platform/text/win1252_literal.h"

namespace {

using timing::InAlternatingOrder;
using timing::Milliseconds;

using platform::operator""_win1252;
using coding::CleanStep;
using coding::kMaxTextLength;

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text.append(unit);
  text.resize(length);
  return text;
}

// The longest repetition of `unit` that the cleaning accepts.
std::string LongestFitting(std::string_view unit) {
  std::size_t fits = 0;
  std::size_t fails = kMaxTextLength / unit.size() + 1;
  while (fails - fits > 1) {
    const std::size_t middle = (fits + fails) / 2;
    (coding::FitsCleaningLimit(Repeat(unit, middle * unit.size())) ? fits : fails) = middle;
  }
  return Repeat(unit, fits * unit.size());
}

struct Workload {
  const char* name;
  std::string (*make)();
};

// One step per character in each; they differ in what a step writes.
constexpr Workload kWorkloads[] = {
    // One letter written per step, the cleaned text as long as the input.
    {"LowerCaseLetters", [] { return Repeat("abcdefghijklmnopqrstuvwxyz", kMaxTextLength); }},
    // A removal and an umlaut's two letters per pair of steps, then the
    // letter looked at again: the most written per step at 65,534 steps.
    {"RemovalBeforeEveryUmlaut", [] { return LongestFitting("!ä"_win1252); }},
    // Line breaks only: nothing written, nothing left.
    {"CrLfRun", [] { return Repeat("\r\n", kMaxTextLength); }},
    // The longest growth: six letters per step, far fewer steps.
    {"Digits", [] { return LongestFitting("7"); }},
};

// Bytes taken from the heap, by small blocks and by blocks mapped on their own.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

coding::CleanStepRecord Record(std::string_view input) {
  coding::CleanStepRecord record(input);
  coding::CleanText(input, [&record](const CleanStep& step) { record.Add(step); });
  return record;
}

// The bytes a record holds: as it counts them (record_bytes), and as the
// heap grew while the record was made and kept (heap_bytes), each also per
// step, beside the input's and the cleaned text's length.
void BM_CleanRecordMemory(benchmark::State& state, const std::string& input) {
  std::size_t heap = 0;
  std::size_t bytes = 0;
  std::uint32_t steps = 0;
  std::size_t cleaned = 0;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    std::optional<coding::CleanStepRecord> record(Record(input));
    heap = HeapInUse() - before;
    bytes = record->MemoryBytes();
    steps = record->StepCount();
    cleaned = record->TextAt(steps).Length();
    benchmark::DoNotOptimize(record);
  }
  state.counters["steps"] = steps;
  state.counters["input"] = static_cast<double>(input.size());
  state.counters["cleaned"] = static_cast<double>(cleaned);
  state.counters["record_bytes"] = static_cast<double>(bytes);
  state.counters["record_per_step"] = static_cast<double>(bytes) / steps;
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["heap_per_step"] = static_cast<double>(heap) / steps;
}

// The same for the record of the longest coding: 65,534 symbols of six
// bits, a code string of 458,738 characters.
void BM_EncodeRecordMemory(benchmark::State& state) {
  const std::string cleaned = Repeat("MOBWFKZPVJYX.,Q:-#", kMaxTextLength);
  std::size_t heap = 0;
  std::size_t bytes = 0;
  std::uint32_t steps = 0;
  std::size_t code_chars = 0;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    std::optional<coding::EncodeStepRecord> record(std::in_place, cleaned);
    std::string code_string;
    coding::EncodeText(cleaned, kMaxTextLength, code_string,
                       [&record](const coding::EncodeStep& step) { record->Add(step); });
    std::string().swap(code_string);  // the caller's, not the record's
    heap = HeapInUse() - before;
    bytes = record->MemoryBytes();
    steps = record->StepCount();
    code_chars = record->CodeStringAt(steps).size();
    benchmark::DoNotOptimize(record);
  }
  state.counters["steps"] = steps;
  state.counters["code_chars"] = static_cast<double>(code_chars);
  state.counters["record_bytes"] = static_cast<double>(bytes);
  state.counters["record_per_step"] = static_cast<double>(bytes) / steps;
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["heap_per_step"] = static_cast<double>(heap) / steps;
}
BENCHMARK(BM_EncodeRecordMemory)->Iterations(1);

// A cleaning with the record beside the same cleaning without it, in
// alternating order; the iteration time is the recorded cleaning's, the
// counters give the ratio per iteration (median and range).
void BM_CleanTextWithRecord(benchmark::State& state, const std::string& input) {
  std::vector<double> ratios;
  for (auto _ : state) {
    double recorded_ms = 0;
    double plain_ms = 0;
    auto recorded = [&] {
      recorded_ms = Milliseconds([&] { benchmark::DoNotOptimize(Record(input)); });
    };
    auto plain = [&] {
      plain_ms = Milliseconds([&] {
        benchmark::DoNotOptimize(coding::CleanText(
            input, [](const CleanStep& step) { benchmark::DoNotOptimize(step); }));
      });
    };
    InAlternatingOrder(ratios.size(), recorded, plain);
    state.SetIterationTime(recorded_ms / 1000.0);
    ratios.push_back(recorded_ms / plain_ms);
  }
  timing::ReportRatios(state, std::move(ratios));
}

// The same for the longest coding: EncodeText with its record beside
// EncodeText alone.
void BM_EncodeTextWithRecord(benchmark::State& state) {
  const std::string cleaned = Repeat("MOBWFKZPVJYX.,Q:-#", kMaxTextLength);
  std::vector<double> ratios;
  for (auto _ : state) {
    double recorded_ms = 0;
    double plain_ms = 0;
    auto recorded = [&] {
      recorded_ms = Milliseconds([&] {
        coding::EncodeStepRecord record(cleaned);
        std::string code_string;
        coding::EncodeText(cleaned, kMaxTextLength, code_string,
                           [&record](const coding::EncodeStep& step) { record.Add(step); });
        benchmark::DoNotOptimize(record);
      });
    };
    auto plain = [&] {
      plain_ms = Milliseconds([&] {
        std::string code_string;
        coding::EncodeText(cleaned, kMaxTextLength, code_string,
                           [](const coding::EncodeStep& step) { benchmark::DoNotOptimize(step); });
        benchmark::DoNotOptimize(code_string.data());
      });
    };
    InAlternatingOrder(ratios.size(), recorded, plain);
    state.SetIterationTime(recorded_ms / 1000.0);
    ratios.push_back(recorded_ms / plain_ms);
  }
  timing::ReportRatios(state, std::move(ratios));
}
BENCHMARK(BM_EncodeTextWithRecord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Rebuilding the working text at a step drawn at random, joined into one
// string as the window takes it.
void BM_TextAtRandomStep(benchmark::State& state, const std::string& input) {
  const coding::CleanStepRecord record = Record(input);
  std::mt19937 rng(17);
  std::uniform_int_distribution<std::uint32_t> any_step(0, record.StepCount());
  for (auto _ : state) {
    const std::uint32_t step = any_step(rng);
    std::string text = record.TextAt(step).Joined();
    benchmark::DoNotOptimize(text.data());
    if (step > 0) benchmark::DoNotOptimize(record.StepAt(step));
  }
}

void Register() {
  for (const Workload& workload : kWorkloads) {
    const auto make = workload.make;
    const std::string name = workload.name;
    benchmark::RegisterBenchmark(
        ("CleanRecordMemory/" + name).c_str(),
        [make](benchmark::State& state) { BM_CleanRecordMemory(state, make()); })
        ->Iterations(1);
    benchmark::RegisterBenchmark(
        ("CleanTextWithRecord/" + name).c_str(),
        [make](benchmark::State& state) { BM_CleanTextWithRecord(state, make()); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark(
        ("TextAtRandomStep/" + name).c_str(),
        [make](benchmark::State& state) { BM_TextAtRandomStep(state, make()); })
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
