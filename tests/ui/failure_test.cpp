// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Failures inside a command: an exception or running out of memory ends the
// handler, shows the error box, and the window goes on with what the steps
// before the failure wrote. Allocation failures are injected by replacing
// the global operator new in this test program only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "platform/application/application.h"
#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"

namespace {
// Allocations larger than this many bytes fail while it is not 0.
std::atomic<std::size_t> g_fail_allocations_over{0};
}  // namespace

void* operator new(std::size_t size) {
  const std::size_t limit = g_fail_allocations_over.load(std::memory_order_relaxed);
  if (limit != 0 && size > limit) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ui::testing {
namespace {

using platform::operator""_win1252;

class FailureTest : public FormTest {};

TEST_F(FailureTest, ExceptionInAHandlerShowsTheErrorBoxAndTheWindowGoesOn) {
  SetInput("a");
  Clean();
  form_->BitBtn2->OnClick = [this] {
    form_->BitBtn2Click();
    throw std::runtime_error("kaputt");
  };
  const std::optional<BoxSeen> box = PressAnswering(form_->BitBtn2);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Icon, QMessageBox::Critical);
  EXPECT_EQ(box->Title, platform::Application->Title());
  EXPECT_NE(box->Text.find("kaputt"), std::string::npos);
  EXPECT_EQ(box->Text.rfind("Ein unerwarteter Fehler", 0), 0u);
  // The generation finished before the failure and stays.
  EXPECT_EQ(form_->Memo2->Text(), "00000 ");
  Press(form_->BitBtn5);
  EXPECT_EQ(form_->Memo2->Text(), "00000");
}

TEST_F(FailureTest, OutOfMemoryDuringGenerationIsReportedInGerman) {
  SetInput(std::string(40000, 'e'));
  Clean();
  g_fail_allocations_over = 100000;  // the code string's buffer needs 280,000 bytes
  const std::optional<BoxSeen> box = PressAnswering(form_->BitBtn2);
  g_fail_allocations_over = 0;
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Icon, QMessageBox::Critical);
  EXPECT_EQ(box->Text, "Nicht genügend Arbeitsspeicher für diesen Vorgang."_win1252);
  // The steps before the failure stay done; the window answers again.
  EXPECT_TRUE(form_->BitBtn5->Enabled());
  EXPECT_FALSE(form_->BitBtn2->Enabled());
  EXPECT_EQ(state_.SymbolCounts, coding::SymbolCounts{});
  Press(form_->BitBtn6);
  EXPECT_EQ(form_->Memo1->Text(), "");
}

}  // namespace
}  // namespace ui::testing
