// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The random numbers of the random sequences: splitmix64, which gives the
// same numbers from a seed with every compiler and library, as the standard
// distributions do not promise, so that a seed replays its sequence anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace ui::testing {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  // An index into `weights`, each chosen in proportion to its weight.
  std::size_t Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int pick = static_cast<int>(Below(static_cast<std::size_t>(total)));
    std::size_t index = 0;
    for (int w : weights) {
      if (pick < w) return index;
      pick -= w;
      ++index;
    }
    return 0;
  }

 private:
  std::uint64_t state_;
};

}  // namespace ui::testing
