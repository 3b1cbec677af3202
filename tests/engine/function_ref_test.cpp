// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// FunctionRef is copied like a reference and, as abseil's absl::FunctionRef,
// never assigned: assigning a lambda would leave it referring to a
// temporary that is gone at the end of the statement.
#include "engine/function_ref.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace coding {
namespace {

using Ref = FunctionRef<int(int)>;
// A lambda's type alone: a variable that only decltype reads would be an
// unused internal declaration to clang.
using AddOne = decltype([](int x) { return x + 1; });

static_assert(std::is_copy_constructible_v<Ref>);
static_assert(!std::is_copy_assignable_v<Ref>);
static_assert(!std::is_assignable_v<Ref&, AddOne>);
static_assert(!std::is_constructible_v<Ref, int>);

TEST(FunctionRefTest, CopyCallsTheSameCallable) {
  int calls = 0;
  auto counting = [&calls](int x) {
    ++calls;
    return x * 2;
  };
  const Ref ref(counting);
  const Ref copy(ref);  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(copy(21), 42);
  EXPECT_EQ(ref(1), 2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace coding
