// Fuzz target for CleanText, LargestWorkingLength and FitsCleaningLimit. The
// whole input is the text to clean. Besides the result, which must equal an
// independent one-pass translation, every step report is replayed: its change
// hint must turn the previous report into this one, and the change must be
// one of the four moves a step may make at the current position.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_cleaning.h"
#include "fuzz_support.h"

namespace {

using fuzzing::IsSymbol;
using fuzzing::IsWrittenOut;
using fuzzing::TranslationOf;

// Replays the reports of one cleaning against a copy of the working text.
class StepReplay {
 public:
  explicit StepReplay(std::string_view input) : input_(input), text_(input) {}

  void OnStep(const coding::CleanStep& step) {
    TAVIK_FUZZ_CHECK(!ended_);  // nothing may follow the report that ends the cleaning
    ++reports_;
    TAVIK_FUZZ_CHECK(step.Length == step.Text.size());
    largest_ = std::max(largest_, step.Length);

    if (input_.empty()) {
      TAVIK_FUZZ_CHECK(step.Text.empty() && step.Offset == 0 && step.Removed == 0 &&
                       step.Inserted == 0);
      ended_ = true;
      return;
    }

    // A step always works at the position the previous one left, and that
    // position lies inside the text, or the cleaning would have ended.
    TAVIK_FUZZ_CHECK(step.Offset == position_);
    const std::size_t p = position_;
    TAVIK_FUZZ_CHECK(p < text_.size());
    TAVIK_FUZZ_CHECK(std::uint64_t{step.Offset} + step.Removed <= text_.size());
    TAVIK_FUZZ_CHECK(std::uint64_t{step.Offset} + step.Inserted <= step.Text.size());
    TAVIK_FUZZ_CHECK(std::uint64_t{text_.size()} - step.Removed + step.Inserted ==
                     step.Text.size());

    const std::string_view inserted = step.Text.substr(p, step.Inserted);
    const char examined = text_[p];
    std::size_t next = p;
    if (step.Removed == 1 && step.Inserted == 0) {
      // Removed, and nothing that moves up is written out in the same step:
      // the next step examines the moved-up character at the same position.
      TAVIK_FUZZ_CHECK(TranslationOf(examined).empty());
      TAVIK_FUZZ_CHECK(p >= step.Text.size() || !IsWrittenOut(step.Text[p]));
    } else if (step.Removed == 1) {
      // Kept (upper-cased when a-z) or written out as its word.
      TAVIK_FUZZ_CHECK(!TranslationOf(examined).empty() && inserted == TranslationOf(examined));
      next = p + inserted.size();
    } else if (step.Removed == 2) {
      // Removed, and the character that moved up is written out at once; the
      // position stops on the word's last letter, which the next step keeps.
      TAVIK_FUZZ_CHECK(TranslationOf(examined).empty());
      TAVIK_FUZZ_CHECK(p + 1 < text_.size() && IsWrittenOut(text_[p + 1]));
      TAVIK_FUZZ_CHECK(inserted == TranslationOf(text_[p + 1]));
      next = p + inserted.size() - 1;
    } else {
      TAVIK_FUZZ_CHECK(false && "a step changes one or two characters");
    }

    text_.replace(p, step.Removed, inserted);
    TAVIK_FUZZ_CHECK(text_ == step.Text);
    // Everything before the new position is cleaned text.
    TAVIK_FUZZ_CHECK(
        std::all_of(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(next), IsSymbol));
    position_ = next;
    ended_ = position_ >= text_.size();
  }

  bool ended() const { return ended_; }
  std::size_t reports() const { return reports_; }
  std::uint32_t largest() const { return largest_; }
  const std::string& text() const { return text_; }

 private:
  std::string_view input_;
  std::string text_;  // the previous report's text, the input before the first
  std::size_t position_ = 0;
  std::size_t reports_ = 0;
  std::uint32_t largest_ = 0;
  bool ended_ = false;
};

// Fuzz inputs stay far below the working-length limit, so a few of them are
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
  TAVIK_FUZZ_CHECK(cleaned == fuzzing::Translate(input));
  TAVIK_FUZZ_CHECK(std::all_of(cleaned.begin(), cleaned.end(), IsSymbol));
  // Each step consumes one input character, except that a removal followed by
  // a written-out character consumes two and then costs one step on the
  // word's last letter; so there are exactly as many steps as input
  // characters, and one for the empty input.
  TAVIK_FUZZ_CHECK(replay.reports() == std::max<std::size_t>(size, 1));

  const std::uint64_t largest = coding::LargestWorkingLength(input);
  TAVIK_FUZZ_CHECK(largest == replay.largest());
  TAVIK_FUZZ_CHECK(coding::FitsCleaningLimit(input) ==
                   (size <= coding::kMaxTextLength && largest <= coding::kMaxTextLength));
  CheckLimitProbe(input, replay.largest(), size % 64);
  return 0;
}
