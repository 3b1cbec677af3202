// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/random_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/reference/cleaning.h"
#include "tests/ui/memo_text_model.h"

namespace ui::testing {
namespace {

// The characters a random text is drawn from, with their weights. Line
// breaks and tabs only ever reach a memo by pasting: the Enter key types a
// line break of its own and Tab moves the focus.
struct Piece {
  std::u16string text;
  int weight;
  bool typeable;  // a key press can produce it
};

const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces = [] {
    std::vector<Piece> list;
    for (char16_t c = u'a'; c <= u'z'; ++c) list.push_back({std::u16string(1, c), 6, true});
    for (char16_t c = u'A'; c <= u'Z'; ++c) list.push_back({std::u16string(1, c), 2, true});
    for (char16_t c = u'0'; c <= u'9'; ++c) list.push_back({std::u16string(1, c), 3, true});
    for (const char16_t* s :
         {u"\u00E4", u"\u00F6", u"\u00FC", u"\u00C4", u"\u00D6", u"\u00DC", u"\u00DF"}) {
      list.push_back({s, 4, true});
    }
    for (const char16_t* s : {u".", u",", u":", u"-", u"#", u"!", u"?", u"(", u")"})
      list.push_back({s, 3, true});
    list.push_back({u" ", 30, true});
    // Outside Windows-1252: Chinese, emoji (one with a skin tone), combining
    // accents after a letter (composed into é, ä) and after a digit (no
    // composed form). Each mark stays with its base in one piece, so text
    // around a piece never composes with it.
    for (const char16_t* s : {u"\u4E2D", u"\u6587", u"\U0001F600", u"\U0001F44D\U0001F3FD",
                              u"e\u0301", u"a\u0308", u"7\u0308"}) {
      list.push_back({s, 2, true});
    }
    // In Windows-1252 but not admitted: é, €, „, the no-break space, ÿ.
    for (const char16_t* s : {u"\u00E9", u"\u20AC", u"\u201E", u"\u00A0", u"\u00FF"})
      list.push_back({s, 2, true});
    // Only by pasting: line breaks of every kind, tabs, NUL, the five unused
    // bytes of the code page and another control character.
    for (const char16_t* s : {u"\r\n", u"\r", u"\n", u"\u2028", u"\u2029"})
      list.push_back({s, 4, false});
    list.push_back({u"\t", 3, false});
    list.push_back({std::u16string(1, u'\0'), 1, false});
    for (char16_t c : {u'\x81', u'\x8D', u'\x8F', u'\x90', u'\x9D', u'\x1B'}) {
      list.push_back({std::u16string(1, c), 1, false});
    }
    return list;
  }();
  return pieces;
}

const Piece& RandomPiece(Random& random) {
  static const int total = [] {
    int sum = 0;
    for (const Piece& piece : Pieces()) sum += piece.weight;
    return sum;
  }();
  int pick = static_cast<int>(random.Below(static_cast<std::size_t>(total)));
  for (const Piece& piece : Pieces()) {
    if (pick < piece.weight) return piece;
    pick -= piece.weight;
  }
  return Pieces().front();
}

// The longest text the cleaning holds: the text itself or a working text.
std::uint64_t LongestWhileCleaning(std::string_view text) {
  return std::max<std::uint64_t>(text.size(), reference::LargestWorkingLength(text));
}

}  // namespace

std::u16string RandomText(Random& random, bool typed) {
  const std::size_t length = random.OneIn(20) ? 40 + random.Below(360) : random.Below(41);
  std::u16string text;
  for (std::size_t i = 0; i < length; ++i) {
    if (typed && random.OneIn(15)) {
      text += kTypedBreak;
      continue;
    }
    const Piece& piece = RandomPiece(random);
    if (!typed || piece.typeable) text += piece.text;
  }
  return text;
}

// A text at the length limit, just below or just above it, after cleaning
// or already as it stands. Mostly above: a text within the limit takes a
// second or two to clean and encode in a debug build.
std::u16string LongText(Random& random) {
  const std::size_t target = random.OneIn(4) ? 65533 + random.Below(2) : 65535 + random.Below(2);
  switch (random.Below(4)) {
    case 0: return std::u16string(target, u'x');
    case 1: {
      const std::size_t sevens = 1 + random.Below(target / 6);
      return std::u16string(sevens, u'7') + std::u16string(target - 6 * sevens, u'a');
    }
    case 2: {
      const std::u16string six_bit = u"MOBWFKZPVJYX.,Q:-#";
      std::u16string text;
      while (text.size() < target) text += six_bit[text.size() % six_bit.size()];
      return text;
    }
    default: {
      // Random pieces (digits, umlauts, removed marks, line breaks, '?')
      // up to near the target, then letters, each of which lengthens the
      // input and every working text by one. The working text's peak over
      // the input's length is tracked chunk by chunk: a chunk's own peak
      // counts from the growth of the text before it.
      std::u16string text;
      std::uint64_t length = 0;
      std::int64_t growth = 0;
      std::int64_t peak = 0;
      while (length + static_cast<std::uint64_t>(peak) + 1000 < target) {
        std::u16string chunk;
        for (int i = 0; i < 100; ++i) chunk += RandomPiece(random).text;
        const std::string read = MemoTextOf(chunk);
        peak = std::max(
            peak, growth + static_cast<std::int64_t>(LongestWhileCleaning(read) - read.size()));
        growth += static_cast<std::int64_t>(reference::Clean(read).size()) -
                  static_cast<std::int64_t>(read.size());
        length += read.size();
        text += chunk;
      }
      // A CR ending one chunk and an LF starting the next read as one line
      // break, so the whole text is measured once more.
      const std::uint64_t largest = LongestWhileCleaning(MemoTextOf(text));
      return text + std::u16string(target - std::min<std::uint64_t>(largest, target), u'a');
    }
  }
}

}  // namespace ui::testing
