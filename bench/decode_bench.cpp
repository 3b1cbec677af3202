// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of reading bits back at the largest sizes the decoding window
// takes: the longest code string (65,534 symbols of six bits, each followed
// by its space: 458,738 characters) read group by group, and its 393,204
// bits as one block, whose readings are counted and the shortest-code
// reading found; the block of zeros alone has the most readings per bit.
// Goals: 50 ms for the groups, 100 ms for the block.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/coding.h"

namespace {

std::string LongestText() {
  constexpr std::string_view kSixBitSymbols = "MOBWFKZPVJYX.,Q:-#";
  std::string text(coding::kMaxTextLength, ' ');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = kSixBitSymbols[i % kSixBitSymbols.size()];
  return text;
}

std::string LongestCodeString() {
  std::string code;
  for (const char c : LongestText()) {
    code += coding::EntryBySymbol(c)->Code;
    code += ' ';
  }
  return code;
}

void BM_ReadLongestGroups(benchmark::State& state) {
  const std::string code = LongestCodeString();
  const coding::CodeReader reader(coding::TableCodes());
  for (auto _ : state) {
    const coding::BitInput input = coding::ReadBitInput(code);
    coding::GroupReading reading = coding::ReadGroups(input, reader);
    benchmark::DoNotOptimize(reading);
  }
  state.SetLabel(std::to_string(code.size()) + " characters");
}
BENCHMARK(BM_ReadLongestGroups)->Unit(benchmark::kMillisecond);

void BlockBenchmark(benchmark::State& state, const std::string& bits) {
  const coding::CodeReader reader(coding::TableCodes());
  std::string digits;
  for (auto _ : state) {
    coding::BlockReading reading = coding::ReadBlock(bits, reader);
    digits = std::to_string(reading.Count.Digits);
    benchmark::DoNotOptimize(reading);
  }
  state.SetLabel(std::to_string(bits.size()) + " bits, a count of " + digits + " digits");
}

void BM_CountReadingsOfLongestBlock(benchmark::State& state) {
  std::string bits;
  for (const char c : LongestText()) bits += coding::EntryBySymbol(c)->Code;
  BlockBenchmark(state, bits);
}
BENCHMARK(BM_CountReadingsOfLongestBlock)->Unit(benchmark::kMillisecond);

void BM_CountReadingsOfLongestZeroBlock(benchmark::State& state) {
  BlockBenchmark(state,
                 std::string(std::size_t{coding::kMaxTextLength} * coding::kLongestCode, '0'));
}
BENCHMARK(BM_CountReadingsOfLongestZeroBlock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
