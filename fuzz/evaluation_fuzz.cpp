// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for reading a coded text back and for finding where its block
// form reads two ways. The input is used twice: as a code string as a user
// might leave it in the output field (any bytes), and as a text whose
// symbols are encoded and then read back, evaluated and searched for a second
// reading of their block form. Codes come from the reference model, and on
// short blocks every reading is counted by plain recursion, so that the
// engine's tables and its linear search are checked independently.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/block_ambiguity.h"
#include "engine/code_figures.h"
#include "engine/code_generation.h"
#include "engine/evaluation.h"
#include "engine/group_decoding.h"
#include "engine/huffman_code.h"
#include "engine/symbol_counting.h"
#include "fuzz_support.h"
#include "tests/reference/codes.h"
#include "tests/reference/symbols.h"

namespace {

// Blocks up to this many bits are also read exhaustively.
constexpr std::size_t kExhaustiveBits = 96;

std::string Encoded(std::string_view symbols) {
  std::string code_string;
  for (const char c : symbols) {
    code_string.append(reference::CodeOf(c));
    code_string.push_back(' ');
  }
  return code_string;
}

std::string BitsOf(std::string_view symbols) {
  std::string bits;
  for (const char c : symbols) bits.append(reference::CodeOf(c));
  return bits;
}

bool IsBits(std::string_view text) {
  return text.find_first_not_of("01") == std::string_view::npos;
}

// The reading of any bytes as a code string: what was read re-encodes to the
// text before the failure, and the failure is where the reader says.
void CheckDecodingOfAnyText(std::string_view text) {
  const coding::GroupDecoding d = coding::DecodeGroups(text);
  const std::string read = Encoded(d.Symbols);
  if (d.Failure == coding::DecodeFailure::None) {
    TAVIK_FUZZ_CHECK(d.FailurePosition == 0);
    // The last group may lack its space.
    TAVIK_FUZZ_CHECK(read == text || (!text.empty() && read == std::string(text) + ' '));
    return;
  }
  TAVIK_FUZZ_CHECK(text.substr(0, read.size()) == read);
  TAVIK_FUZZ_CHECK(d.FailurePosition > read.size() && d.FailurePosition <= text.size());
  const std::size_t at = d.FailurePosition - 1;
  const std::string_view before = text.substr(read.size(), at - read.size());
  if (d.Failure == coding::DecodeFailure::StrayCharacter) {
    const char c = text[at];
    TAVIK_FUZZ_CHECK(c != '0' && c != '1' && c != ' ');
    TAVIK_FUZZ_CHECK(IsBits(before));
  } else {
    TAVIK_FUZZ_CHECK(d.Failure == coding::DecodeFailure::UnknownGroup);
    TAVIK_FUZZ_CHECK(before.empty());
    const std::string_view group = text.substr(at, text.find(' ', at) - at);
    TAVIK_FUZZ_CHECK(IsBits(group));
    TAVIK_FUZZ_CHECK(!reference::IsCode(group));
  }
}

// Complete readings of a block, counted by plain recursion over the code table.
class Readings {
 public:
  explicit Readings(std::string bits) : bits_(std::move(bits)) {}

  // The ways to read the bits from `offset` to the end, counted up to 2.
  int ToEnd(std::size_t offset) {
    if (offset == bits_.size()) return 1;
    if (const auto it = memo_.find(offset); it != memo_.end()) return it->second;
    int ways = 0;
    for (std::size_t rank = 1; rank <= reference::kSymbolCount; ++rank) {
      const std::string_view code = reference::CodeOfRank(rank);
      if (std::string_view(bits_).substr(offset).starts_with(code))
        ways += ToEnd(offset + code.size());
    }
    return memo_[offset] = ways > 2 ? 2 : ways;
  }

 private:
  std::string bits_;
  std::map<std::size_t, int> memo_;
};

// The second reading of the symbols' block form, if the finder reports one,
// is a complete reading that parts where it says and joins where it says;
// on short blocks nothing parts earlier, and without a report there is only
// one reading.
void CheckAmbiguity(std::string_view symbols) {
  const std::optional<coding::BlockAmbiguity> found = coding::FindFirstAmbiguity(symbols);
  const std::string bits = BitsOf(symbols);
  const bool exhaustive = bits.size() <= kExhaustiveBits;
  Readings readings(bits);
  if (!found) {
    if (exhaustive) TAVIK_FUZZ_CHECK(readings.ToEnd(0) == 1);
    return;
  }
  const std::size_t k = found->SymbolPosition - 1;
  TAVIK_FUZZ_CHECK(found->SymbolPosition >= 1 && k < symbols.size());
  TAVIK_FUZZ_CHECK(found->BitPosition - 1 == BitsOf(symbols.substr(0, k)).size());
  const std::size_t start = found->BitPosition - 1;
  TAVIK_FUZZ_CHECK(!found->Bits.empty());
  TAVIK_FUZZ_CHECK(found->Bits == bits.substr(start, found->Bits.size()));
  TAVIK_FUZZ_CHECK(symbols.substr(k).starts_with(found->TrueReading));
  TAVIK_FUZZ_CHECK(BitsOf(found->TrueReading) == found->Bits);
  TAVIK_FUZZ_CHECK(BitsOf(found->OtherReading) == found->Bits);
  TAVIK_FUZZ_CHECK(!found->OtherReading.empty() &&
                   found->OtherReading.front() != found->TrueReading.front());
  for (const char c : found->OtherReading) TAVIK_FUZZ_CHECK(reference::IsSymbol(c));

  // Inside the stretch the two readings have no boundary in common.
  std::vector<bool> true_boundary(found->Bits.size() + 1, false);
  std::size_t offset = 0;
  for (const char c : found->TrueReading)
    true_boundary[offset += reference::CodeOf(c).size()] = true;
  offset = 0;
  for (std::size_t i = 0; i + 1 < found->OtherReading.size(); ++i) {
    offset += reference::CodeOf(found->OtherReading[i]).size();
    TAVIK_FUZZ_CHECK(!true_boundary[offset]);
  }

  if (!exhaustive) return;
  // No symbol before k has another code that reads on to the end.
  std::size_t before = 0;
  for (std::size_t s = 0; s < k; ++s) {
    const std::string_view own = reference::CodeOf(symbols[s]);
    for (std::size_t rank = 1; rank <= reference::kSymbolCount; ++rank) {
      const std::string_view code = reference::CodeOfRank(rank);
      if (code != own && std::string_view(bits).substr(before).starts_with(code)) {
        TAVIK_FUZZ_CHECK(readings.ToEnd(before + code.size()) == 0);
      }
    }
    before += own.size();
  }
  TAVIK_FUZZ_CHECK(readings.ToEnd(0) == 2);
}

// Evaluating the symbols' own code string: everything reads back, and the
// figures and the optimal code hold together.
void CheckEvaluation(std::string_view symbols) {
  const std::string code_string = Encoded(symbols);
  std::string engine_code_string;
  coding::EncodeText(symbols, static_cast<std::uint32_t>(symbols.size()), engine_code_string,
                     [](const coding::EncodeStep&) {});
  TAVIK_FUZZ_CHECK(engine_code_string == code_string);

  const coding::Evaluation e = coding::Evaluate(symbols, code_string);
  TAVIK_FUZZ_CHECK(e.Decoding.Failure == coding::DecodeFailure::None);
  TAVIK_FUZZ_CHECK(e.Decoding.Symbols == symbols);
  TAVIK_FUZZ_CHECK(e.Comparison.Matches);
  TAVIK_FUZZ_CHECK(e.Figures.has_value() == !symbols.empty());
  if (!e.Figures) return;
  TAVIK_FUZZ_CHECK(e.Figures->Symbols == symbols.size());
  TAVIK_FUZZ_CHECK(e.Figures->Bits == BitsOf(symbols).size());

  // The optimal code is prefix-free and complete (Kraft sum 1) for two or
  // more symbols, and within one bit per symbol of the entropy bound.
  std::uint64_t bits = 0;
  std::size_t distinct = 0;
  std::size_t longest = 0;
  for (const coding::SymbolRow& row : e.Rows) {
    TAVIK_FUZZ_CHECK(row.OptimalCode.empty() == (row.Count == 0));
    TAVIK_FUZZ_CHECK(IsBits(row.OptimalCode));
    bits += std::uint64_t{row.Count} * row.OptimalCode.size();
    distinct += row.Count != 0 ? 1 : 0;
    if (row.OptimalCode.size() > longest) longest = row.OptimalCode.size();
    for (const coding::SymbolRow& other : e.Rows) {
      if (&other != &row && !row.OptimalCode.empty()) {
        TAVIK_FUZZ_CHECK(!other.OptimalCode.starts_with(row.OptimalCode));
      }
    }
  }
  TAVIK_FUZZ_CHECK(bits == e.Figures->OptimalBits);
  if (distinct >= 2) {
    std::uint64_t kraft = 0;
    for (const coding::SymbolRow& row : e.Rows) {
      if (!row.OptimalCode.empty()) kraft += std::uint64_t{1} << (longest - row.OptimalCode.size());
    }
    TAVIK_FUZZ_CHECK(kraft == std::uint64_t{1} << longest);
  }
  const double bound = e.Figures->EntropyBound;
  const auto n = static_cast<double>(symbols.size());
  TAVIK_FUZZ_CHECK(static_cast<double>(bits) >= bound - 1e-6 * n - 1e-9);
  TAVIK_FUZZ_CHECK(static_cast<double>(bits) <= bound + n + 1e-6 * n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzzing::kMaxInputSize) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDecodingOfAnyText(text);

  std::string symbols(text);
  std::erase_if(symbols, [](char c) { return !reference::IsSymbol(c); });
  CheckAmbiguity(symbols);
  CheckEvaluation(symbols);
  return 0;
}
