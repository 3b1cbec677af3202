// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// German numbers as the evaluation window shows them: a decimal comma, no
// thousands separator, no negative zero.
#include "ui/german_number.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(GermanNumberTest, DecimalCommaNoSeparatorsAndNoNegativeZero) {
  const struct {
    double value;
    int decimals;
    const char* expected;
  } cases[] = {
      {4.31116, 2, "4,31"}, {53.8895, 1, "53,9"},       {-1.315789, 1, "-1,3"},
      {-0.04, 1, "0,0"},    {7564.122652, 1, "7564,1"}, {15.0, 0, "15"},
  };
  for (const auto& c : cases) EXPECT_EQ(GermanDecimal(c.value, c.decimals), c.expected) << c.value;
  EXPECT_EQ(GermanInteger(393204), "393204");
  EXPECT_EQ(GermanInteger(0), "0");
}

}  // namespace
}  // namespace ui
