// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for CleanText, LargestWorkingLength and FitsCleaningLimit. The
// whole input is the text to clean. Besides the result, which must equal the
// reference model's one-pass cleaning, every step report is replayed: its change
// hint must turn the previous report into this one, the change must be one of
// the four moves a step may make at the current position, and the rules the
// report names must be those of the characters it consumed. The replay costs
// time in proportion to each step's change, so that a whole cleaning is
// checked in time linear in its length and texts up to the working-length
// limit (65,534 characters) can be fuzzed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_cleaning.h"
#include "fuzz_support.h"
#include "tests/reference/cleaning.h"
#include "tests/reference/symbols.h"

namespace {

using reference::CleanedFormOf;
using reference::IsSymbol;
using reference::IsWrittenOut;

// The rule a step must report for the character `c`, from the reference
// model's cleaned form of it.
coding::CleanRule ExpectedRule(char c) {
  using coding::CleanRule;
  const std::string_view cleaned = CleanedFormOf(c);
  if (cleaned.empty()) {
    return c == '\r' || c == '\n' ? CleanRule::kLineBreakRemoved : CleanRule::kRemoved;
  }
  if (IsWrittenOut(c)) {
    return c >= '0' && c <= '9' ? CleanRule::kDigitWrittenOut : CleanRule::kUmlautOrSharpS;
  }
  return cleaned[0] == c ? CleanRule::kUnchanged : CleanRule::kCapitalLetter;
}

// Replays the reports of one cleaning against its own copy of the working
// text. The copy is split at the current position: the part before it, which
// is cleaned and never changes again, and the rest stored last character
// first, so that a step takes from and puts back at the ends of two strings.
// A report is compared with the copy where its change hint says it changed,
// at the character on either side of that change and at one more position
// that moves over the text from step to step; the whole text is compared once,
// at the end. A change that the hint leaves out thus shows when the position
// reaches it or in the result if it lasts, and at a sample if it is undone
// again, while the checks of a cleaning stay linear in its length.
class StepReplay {
 public:
  explicit StepReplay(std::string_view input)
      : input_(input), rest_(input.rbegin(), input.rend()) {}

  void OnStep(const coding::CleanStep& step) {
    TAVIK_FUZZ_CHECK(!ended_);  // nothing may follow the report that ends the cleaning
    ++reports_;
    TAVIK_FUZZ_CHECK(step.Length == step.Text.size());
    largest_ = std::max(largest_, step.Length);

    if (input_.empty()) {
      TAVIK_FUZZ_CHECK(step.Text.empty() && step.Offset == 0 && step.Removed == 0 &&
                       step.Inserted == 0 && step.First == coding::CleanRule::kNone &&
                       step.Second == coding::CleanRule::kNone);
      ended_ = true;
      return;
    }

    // A step always works at the position the previous one left, and that
    // position lies inside the text, or the cleaning would have ended.
    const std::size_t p = done_.size();
    TAVIK_FUZZ_CHECK(step.Offset == p);
    TAVIK_FUZZ_CHECK(!rest_.empty());
    TAVIK_FUZZ_CHECK(step.Removed <= rest_.size());
    TAVIK_FUZZ_CHECK(std::uint64_t{step.Offset} + step.Inserted <= step.Text.size());
    TAVIK_FUZZ_CHECK(std::uint64_t{p} + rest_.size() - step.Removed + step.Inserted ==
                     step.Text.size());

    const std::string_view inserted = step.Text.substr(p, step.Inserted);
    const char examined = RestAt(0);
    // Each step says by which rule it changed the characters it consumed.
    TAVIK_FUZZ_CHECK(step.First == ExpectedRule(examined));
    TAVIK_FUZZ_CHECK(step.Second ==
                     (step.Removed == 2 ? ExpectedRule(RestAt(1)) : coding::CleanRule::kNone));
    std::size_t next = p;
    if (step.Removed == 1 && step.Inserted == 0) {
      // Removed, and nothing that moves up is written out in the same step:
      // the next step examines the moved-up character at the same position.
      TAVIK_FUZZ_CHECK(CleanedFormOf(examined).empty());
      TAVIK_FUZZ_CHECK(p >= step.Text.size() || !IsWrittenOut(step.Text[p]));
    } else if (step.Removed == 1) {
      // Kept (upper-cased when a-z) or written out as its word.
      TAVIK_FUZZ_CHECK(!CleanedFormOf(examined).empty() && inserted == CleanedFormOf(examined));
      next = p + inserted.size();
    } else if (step.Removed == 2) {
      // Removed, and the character that moved up is written out at once; the
      // position stops on the word's last letter, which the next step keeps.
      TAVIK_FUZZ_CHECK(CleanedFormOf(examined).empty());
      TAVIK_FUZZ_CHECK(rest_.size() >= 2 && IsWrittenOut(RestAt(1)));
      TAVIK_FUZZ_CHECK(inserted == CleanedFormOf(RestAt(1)));
      next = p + inserted.size() - 1;
    } else {
      TAVIK_FUZZ_CHECK(false && "a step changes one or two characters");
    }

    // The characters next to the change are the ones the step left alone.
    if (p > 0) TAVIK_FUZZ_CHECK(step.Text[p - 1] == done_.back());
    rest_.resize(rest_.size() - step.Removed);
    if (!rest_.empty()) TAVIK_FUZZ_CHECK(step.Text[p + step.Inserted] == RestAt(0));

    // Everything before the new position is cleaned text; what the position
    // has passed in this step is checked here, the earlier part was before.
    const std::string_view passed = inserted.substr(0, next - p);
    const std::string_view ahead = inserted.substr(next - p);
    TAVIK_FUZZ_CHECK(std::all_of(passed.begin(), passed.end(), IsSymbol));
    done_.append(passed);
    rest_.append(ahead.rbegin(), ahead.rend());

    // One more position per step, spread over the text by the report count,
    // so that a change the hint leaves out shows even far from the step.
    if (!step.Text.empty()) {
      const std::size_t sample = (reports_ * std::uint64_t{2654435761}) % step.Text.size();
      TAVIK_FUZZ_CHECK(step.Text[sample] == At(sample));
    }

    ended_ = rest_.empty();
    // The last report's text must be the whole replayed text.
    if (ended_) TAVIK_FUZZ_CHECK(step.Text == done_);
  }

  bool ended() const { return ended_; }
  std::size_t reports() const { return reports_; }
  std::uint32_t largest() const { return largest_; }
  // The replayed working text, as the last report so far showed it.
  std::string text() const { return done_ + std::string(rest_.rbegin(), rest_.rend()); }

 private:
  // The character `i` places behind the current position.
  char RestAt(std::size_t i) const { return rest_[rest_.size() - 1 - i]; }
  // The character at position `i` of the replayed text.
  char At(std::size_t i) const { return i < done_.size() ? done_[i] : RestAt(i - done_.size()); }

  std::string_view input_;
  std::string done_;  // the working text before the current position
  std::string rest_;  // the working text from the current position on, last character first
  std::size_t reports_ = 0;
  std::uint32_t largest_ = 0;
  bool ended_ = false;
};

// Most fuzz inputs stay below the working-length limit, so a few of them are
// padded up to it, where the padding's effect on the largest working length
// follows from the step rule:
// - Each A put behind the input lengthens every report of the input by one,
//   and the A steps themselves report no more than the input's last report
//   plus the padding: the largest length grows by the padding.
// - Before the input, A^a 7^m reaches its largest length a + 6m + size after
//   the last 7, and every later report carries that prefix: the largest
//   length is a + 6m + max(size, largest of the input alone). Few bytes reach
//   the limit this way, so the raw size stays within it.
// A probe costs passes over 65,534 working characters, hence only selectors
// 0 to 2 run one: at the limit, one past it, and A padding at the limit.
void CheckLimitProbe(std::string_view input, std::uint32_t largest, std::size_t selector) {
  if (selector > 2) return;
  const std::uint64_t target = std::uint64_t{coding::kMaxTextLength} + (selector == 1 ? 1 : 0);
  const std::uint64_t base =
      selector == 2 ? largest : std::max<std::uint64_t>(input.size(), largest);
  if (base > target) return;
  std::string probe;
  if (selector == 2) {
    probe.assign(input).append(static_cast<std::size_t>(target - base), 'A');
  } else {
    const auto sevens = static_cast<std::size_t>((target - base) / 6);
    probe.assign(static_cast<std::size_t>((target - base) % 6), 'A')
        .append(sevens, '7')
        .append(input);
  }
  TAVIK_FUZZ_CHECK(coding::LargestWorkingLength(probe) == target);
  TAVIK_FUZZ_CHECK(coding::FitsCleaningLimit(probe) ==
                   (probe.size() <= coding::kMaxTextLength && target <= coding::kMaxTextLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  StepReplay replay(input);
  const std::string cleaned =
      coding::CleanText(input, [&replay](const coding::CleanStep& step) { replay.OnStep(step); });

  TAVIK_FUZZ_CHECK(replay.ended());
  TAVIK_FUZZ_CHECK(cleaned == replay.text());
  TAVIK_FUZZ_CHECK(cleaned == reference::Clean(input));
  TAVIK_FUZZ_CHECK(std::all_of(cleaned.begin(), cleaned.end(), IsSymbol));
  // Each step consumes one input character, except that a removal followed by
  // a written-out character consumes two and then costs one step on the
  // word's last letter; so there are exactly as many steps as input
  // characters, and one for the empty input.
  TAVIK_FUZZ_CHECK(replay.reports() == std::max<std::size_t>(size, 1));

  const std::uint64_t largest = coding::LargestWorkingLength(input);
  TAVIK_FUZZ_CHECK(largest == replay.largest());
  TAVIK_FUZZ_CHECK(largest == reference::LargestWorkingLength(input));
  TAVIK_FUZZ_CHECK(coding::FitsCleaningLimit(input) ==
                   (size <= coding::kMaxTextLength && largest <= coding::kMaxTextLength));
  CheckLimitProbe(input, replay.largest(), size % 64);
  return 0;
}
