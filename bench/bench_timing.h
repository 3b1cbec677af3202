// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmarks that time the program beside a reference share: a
// wall-clock timer for one action, the alternating order of both sides, quantiles for a spread, and
// the ratio counters (median and range of the per-iteration ratios).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace timing {

template <class Action>
double Milliseconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Runs the program's side and the reference's one after the other, the
// program first in even rounds and the reference first in odd ones, so that
// neither side always meets the caches the other left behind.
template <class Program, class Reference>
void InAlternatingOrder(std::size_t round, Program program, Reference reference) {
  if (round % 2 == 0) {
    program();
    reference();
  } else {
    reference();
    program();
  }
}

// The `q` quantile of `values` (0 the least, 1 the greatest), interpolated
// between neighbours.
inline double Quantile(const std::vector<double>& values, double q) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// The median, least and greatest of the per-iteration ratios program /
// reference as the benchmark's counters "ratio_median", "ratio_min" and
// "ratio_max".
inline void ReportRatios(benchmark::State& state, std::vector<double> ratios) {
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["ratio_min"] = ratios.front();
  state.counters["ratio_max"] = ratios.back();
}

}  // namespace timing
