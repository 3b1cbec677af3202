// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decode_texts.h"

#include <vector>

#include "ui/german_number.h"
#include "ui/step_texts.h"
#include "ui/symbol_labels.h"

namespace ui {
namespace {

// Puts results of the coding engine into German sentences and draws a code as a tree picture,
// keeping no state between calls. Symbols are named through their rank in the engine's symbol
// table, where ranks start at 1 and 0 means that no symbol's code ends. FormatBitStep fills its
// fields in order, because the spoken line is joined from the number, bit, path and note made
// before it. Literals with umlauts or typographic signs carry the _win1252 suffix, and new ones
// need it too, or one string would mix two encodings.
std::string Quoted(std::string_view text) { return "„"_win1252 + std::string(text) + "“"_win1252; }

// "0000 = N", or the bits alone where no symbol's code ends.
std::string PathText(std::string_view path, unsigned rank) {
  std::string text(path);
  if (rank != 0) text += " = " + SymbolLabel(coding::EntryByRank(rank).Symbol);
  return text;
}

}  // namespace

std::string ReadingCountText(const coding::ReadingCount& count) {
  if (count.Exact) return count.Decimal;
  // Leading holds the first digits as a whole number, so the comma goes in after its first digit:
  // 1234 with Exponent 56 becomes "ca. 1,234 · 10^56".
  std::string leading = std::to_string(count.Leading);
  return "ca. " + leading.substr(0, 1) + "," + leading.substr(1) + " · 10^"_win1252 +
         GermanInteger(count.Exponent) + ", eine " + GermanInteger(count.Digits) + "-stellige Zahl";
}

std::string RefusedText(char refused, std::size_t position) {
  return "Das Zeichen " + Quoted(CharacterName(refused)) + " an Position " +
         GermanInteger(position) +
         " ist kein Bit: erlaubt sind 0 und 1, getrennt durch Leerzeichen, Tabulatoren oder "
         "Zeilenumbrüche."_win1252;
}

std::string UnknownGroupText(const coding::GroupReading& reading, DecodeCode code) {
  // Both bounds are inclusive: bits 9 to 13 are the five bits of 11111. A group of one bit names
  // that bit alone.
  const std::string where =
      reading.FirstBit == reading.LastBit
          ? "Bit " + GermanInteger(reading.FirstBit)
          : "Bit " + GermanInteger(reading.FirstBit) + " bis " + GermanInteger(reading.LastBit);
  const std::string_view of =
      code == DecodeCode::kTable ? "kein Code der Tabelle" : "kein Code des optimalen Codes";
  return Quoted("Gruppe " + GermanInteger(reading.Group) + " (" + where +
                "): " + reading.GroupBits + " ist " + std::string(of) + ".");
}

std::string NoReadingText(std::size_t stuck_bit) {
  return "Keine Lesart reicht bis zum Ende: Bit " + GermanInteger(stuck_bit) +
         " erreicht keine Lesart.";
}

std::string ReadCountText(std::size_t symbols, std::size_t bits) {
  return GermanInteger(symbols) + " Zeichen aus " + GermanInteger(bits) + " Bit";
}

std::string DifferenceText(std::string_view read, std::string_view meant,
                           const coding::BitReading& reading) {
  const coding::TextComparison comparison = coding::CompareWithCleaned(read, meant);
  if (comparison.Matches) return "stimmt überein"_win1252;
  // Position counts symbols from 1 and Starts is indexed from 0. The start found there counts bits
  // from 0 and is raised by one for display, so a start of 0 reads "ab Bit 1".
  const std::size_t index = comparison.Position - 1;
  std::string text = "Zeichen " + GermanInteger(comparison.Position);
  // With three starts and a difference at symbol 4, index 3 lies past the end, and the text leaves
  // the bit out.
  if (index < reading.Starts.size()) {
    text += " (ab Bit " + GermanInteger(reading.Starts[index] + 1) + ")";
  }
  text += ": gelesen " + (comparison.Decoded ? SymbolLabel(*comparison.Decoded) : "(Ende)");
  text += ", gemeint " + (comparison.Cleaned ? SymbolLabel(*comparison.Cleaned) : "(Ende)");
  return text;
}

BitStepTexts FormatBitStep(const coding::BitStep& step, std::size_t count,
                           const coding::CodeReader& reader, bool block) {
  BitStepTexts texts;
  texts.Number = GermanInteger(step.Number) + " von " + GermanInteger(count);
  texts.Bit = std::string(1, step.Bit);
  texts.Path = PathText(step.Path, step.PathRank);
  // In a block nothing marks where a symbol ends, so a path that is already a whole code leaves a
  // choice. Path 000 inside N gives "000 = SPACE auf dem Weg zu 0000 = N: ...".
  if (block && step.PathRank != 0 && !step.Completes) {
    // PathRank belongs to the code the path already spells, SymbolRank to the symbol the reading
    // is heading for.
    const char symbol = coding::EntryByRank(step.SymbolRank).Symbol;
    texts.Note =
        PathText(step.Path, step.PathRank) + " auf dem Weg zu " +
        PathText(reader.CodeOf(step.SymbolRank), step.SymbolRank) +
        ": Hier könnte die Lesart das Zeichen beenden oder weitergehen; sie liest "_win1252 +
        SymbolLabel(symbol) + ".";
  }
  texts.Spoken = "Bit " + texts.Number + ": " + texts.Bit + ", Pfad " + texts.Path;
  if (!texts.Note.empty()) texts.Spoken += ". " + texts.Note;
  return texts;
}

platform::CodeTreePicture DecodeTreePicture(const coding::SymbolCodes& codes, DecodeCode code,
                                            std::string_view path) {
  std::vector<coding::TreeSymbol> symbols;
  for (unsigned rank = 1; rank <= coding::kSymbolCount; ++rank) {
    // The codes have to be in rank order: rank 1 takes codes[0].
    symbols.push_back({coding::EntryByRank(rank).Symbol, codes[rank - 1], 0});
  }
  const coding::CodeTree tree = coding::BuildCodeTree(symbols);
  platform::CodeTreePicture picture;
  picture.Title = std::string(code == DecodeCode::kTable ? kTableCodeName : kOptimalCodeName);
  for (const coding::CodeTreeNode& node : tree.Nodes) {
    // An inner node has a symbol too when its code begins a longer one, so the label depends on
    // the symbol and not on being a leaf.
    picture.Nodes.push_back({node.Path, node.Symbol ? SymbolLabel(*node.Symbol) : "", ""});
  }
  // The fields below the tree say what the mark means; a legend would take
  // the tree's room.
  if (!path.empty()) picture.FirstReading = {std::string(path)};
  return picture;
}

}  // namespace ui
