#include "platform/memo_wrap.h"

namespace platform {
namespace {

// Sums the squared run lengths of characters fed one at a time. A space, a
// tab or a line separator ends a run; Qt's layout checks for a break at
// every one of them, whatever the characters around it.
class RunCost {
 public:
  void Add(char16_t c) {
    if (c == u' ' || c == u'\t' || c == u'\u2028') {
      EndRun();
    } else {
      ++run_;
    }
  }
  std::uint64_t Finish() {
    EndRun();
    return cost_;
  }

 private:
  void EndRun() {
    cost_ += run_ * run_;
    run_ = 0;
  }

  std::uint64_t run_ = 0;
  std::uint64_t cost_ = 0;
};

}  // namespace

std::uint64_t WordWrapCost(std::u16string_view paragraph) {
  RunCost cost;
  for (char16_t c : paragraph) cost.Add(c);
  return cost.Finish();
}

std::uint64_t LargestWordWrapCost(std::string_view text) {
  std::uint64_t largest = 0;
  RunCost cost;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      const std::uint64_t paragraph = cost.Finish();
      if (paragraph > largest) largest = paragraph;
      cost = RunCost();
    } else {
      // Every other byte is one UTF-16 unit, and none of the three
      // separators is a Windows-1252 byte but the space and the tab.
      cost.Add(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
  }
  const std::uint64_t last = cost.Finish();
  return last > largest ? last : largest;
}

}  // namespace platform
