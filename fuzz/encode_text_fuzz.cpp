// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for EncodeText and BlockForm. The input is a 32-bit count n
// (four little-endian bytes) followed by the text to encode; the text is
// taken as it comes, so it also holds bytes outside the alphabet, which must
// add nothing. The code string is rebuilt here group by group from the
// reference model's codes, and its form, bit count and block form are checked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/code_generation.h"
#include "engine/layout_toggle.h"
#include "fuzz_support.h"
#include "tests/reference/codes.h"

namespace {

// Splits `code_string` at its spaces and checks that it is a row of table
// codes each closed by exactly one space; returns the number of groups.
std::size_t CheckGroups(std::string_view code_string) {
  std::size_t groups = 0;
  while (!code_string.empty()) {
    const std::size_t space = code_string.find(' ');
    TAVIK_FUZZ_CHECK(space != std::string_view::npos);  // the last group is closed too
    TAVIK_FUZZ_CHECK(reference::IsCode(code_string.substr(0, space)));
    code_string.remove_prefix(space + 1);
    ++groups;
  }
  return groups;
}

std::uint32_t BitsIn(std::string_view code_string) {
  return static_cast<std::uint32_t>(std::count_if(code_string.begin(), code_string.end(),
                                                  [](char c) { return c == '0' || c == '1'; }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize) return 0;
  const fuzzing::CountAndText input = fuzzing::SplitCountAndText(data, size);
  const std::uint32_t n = input.n;
  const std::string_view text = input.text;
  const std::size_t positions = std::min<std::size_t>(n, text.size());

  std::string expected;
  std::uint32_t expected_bits = 0;
  std::size_t reports = 0;
  std::string code_string;
  coding::EncodeText(text, n, code_string, [&](const coding::EncodeStep& step) {
    TAVIK_FUZZ_CHECK(reports < positions);  // one report per position, none past n or the end
    const std::string_view code = reference::CodeOf(text[reports]);
    ++reports;
    const std::size_t appended = code.empty() ? 0 : code.size() + 1;
    expected.append(code);
    if (!code.empty()) expected.push_back(' ');
    expected_bits += static_cast<std::uint32_t>(code.size());

    TAVIK_FUZZ_CHECK(step.Appended == appended);
    TAVIK_FUZZ_CHECK(step.Length == step.CodeString.size());
    TAVIK_FUZZ_CHECK(step.CodeString.size() == expected.size());
    TAVIK_FUZZ_CHECK(step.CodeString.substr(expected.size() - appended) ==
                     std::string_view(expected).substr(expected.size() - appended));
    TAVIK_FUZZ_CHECK(step.BitCount == expected_bits);
  });
  TAVIK_FUZZ_CHECK(reports == positions);
  TAVIK_FUZZ_CHECK(code_string == expected);

  const std::size_t groups = CheckGroups(code_string);
  const std::uint32_t bits = BitsIn(code_string);
  TAVIK_FUZZ_CHECK(bits == expected_bits);
  TAVIK_FUZZ_CHECK(code_string.size() == bits + groups);
  TAVIK_FUZZ_CHECK(groups ==
                   static_cast<std::size_t>(std::count_if(
                       text.begin(), text.begin() + static_cast<std::ptrdiff_t>(positions),
                       [](char c) { return !reference::CodeOf(c).empty(); })));

  const std::string block = coding::BlockForm(code_string);
  TAVIK_FUZZ_CHECK(block.size() == bits);
  std::string without_spaces = code_string;
  std::erase(without_spaces, ' ');
  TAVIK_FUZZ_CHECK(block == without_spaces);

  // Encoding in two runs into the same code string gives the same string,
  // and the second run's bit count includes the bits of the first.
  const std::size_t half = positions / 2;
  std::string joined;
  coding::EncodeText(text, static_cast<std::uint32_t>(half), joined,
                     [](const coding::EncodeStep&) {});
  std::uint32_t last_bits = BitsIn(joined);
  coding::EncodeText(text.substr(half), n - static_cast<std::uint32_t>(half), joined,
                     [&last_bits](const coding::EncodeStep& step) { last_bits = step.BitCount; });
  TAVIK_FUZZ_CHECK(joined == code_string);
  TAVIK_FUZZ_CHECK(last_bits == bits);
  return 0;
}
