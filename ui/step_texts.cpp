// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/step_texts.h"

#include "ui/button_captions.h"

namespace ui {
namespace {

std::string Number(std::uint64_t value) { return std::to_string(value); }

std::string Of(std::uint32_t number, std::uint32_t count) {
  return Number(number) + " von " + Number(count);
}

// The names of the characters of `text`, one space apart.
std::string Names(std::string_view text) {
  // A space goes before every name but the first, so "(5" reads "( 5" and an empty text gives an
  // empty string.
  std::string names;
  for (const char c : text) {
    if (!names.empty()) names += ' ';
    names += CharacterName(c);
  }
  return names;
}

bool Removes(coding::CleanRule rule) {
  return rule == coding::CleanRule::kRemoved || rule == coding::CleanRule::kLineBreakRemoved;
}

// What became of `c`, which gave way to `inserted` by `rule`: "ä wird AE".
std::string Change(char c, coding::CleanRule rule, std::string_view inserted) {
  // `inserted` is used only when the character is replaced; for one that stays or is removed it is
  // ignored and may be empty.
  const std::string name = CharacterName(c);
  if (rule == coding::CleanRule::kUnchanged) return name + " bleibt";
  if (Removes(rule)) return name + " wird entfernt";
  return name + " wird " + std::string(inserted);
}

}  // namespace

std::string CharacterName(char c) {
  // Where char is signed, a byte such as 0xA0 is negative and would match none of the cases above
  // 0x7F, so the switch works on the unsigned value.
  const auto byte = static_cast<unsigned char>(c);
  switch (byte) {
    case ' ': return "SPACE";  // as the code table and the trees name it
    case '\r': return "CR";
    case '\n': return "LF";
    case '\t': return "Tabulator";
    case 0xA0: return "geschütztes Leerzeichen"_win1252;
    case 0xAD: return "weicher Trennstrich";
    // Windows-1252 assigns no character to these five bytes, so they read by their decimal value:
    // 0x81 becomes "Steuerzeichen 129".
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D: return "Steuerzeichen " + Number(byte);
    default: break;
  }
  // CR, LF and the tabulator have returned above; the other control characters are named by
  // number, so 0x7F reads "Steuerzeichen 127".
  if (byte < 0x20 || byte == 0x7F) return "Steuerzeichen " + Number(byte);
  return std::string(1, c);
}

std::string_view RuleName(coding::CleanRule rule) {
  // Without a default branch a compiler can warn when a new rule has no name here; the return
  // after the switch covers a value outside the enumeration.
  switch (rule) {
    case coding::CleanRule::kNone: return "";
    case coding::CleanRule::kUnchanged: return "unverändert"_win1252;
    case coding::CleanRule::kCapitalLetter: return "Großbuchstabe"_win1252;
    case coding::CleanRule::kDigitWrittenOut: return "Ziffer ausgeschrieben";
    case coding::CleanRule::kUmlautOrSharpS: return "Umlaut oder ß"_win1252;
    case coding::CleanRule::kRemoved: return "entfernt";
    case coding::CleanRule::kLineBreakRemoved: return "Zeilenumbruch entfernt";
  }
  return "";
}

CleanStepTexts FormatCleanStep(const coding::RecordedCleanStep* step, std::uint32_t count) {
  CleanStepTexts texts;
  // Step 0 is the input itself, so only the number and the spoken sentence are filled.
  if (step == nullptr) {
    texts.Number = Of(0, count);
    texts.Spoken = "Schritt " + Of(0, count) + ": der Eingabetext, noch nicht bereinigt";
    return texts;
  }
  texts.Number = Of(step->Number, count);
  // Offsets count from 0: offset 33 is shown as position 34. The value is widened before the 1 is
  // added.
  texts.Position = Number(std::uint64_t{step->Offset} + 1);
  texts.Before = Names(step->Removed);
  // A single character goes through CharacterName, so that an inserted space reads "SPACE"; a
  // longer replacement such as "AE" stands as it is.
  texts.After = step->Inserted.size() == 1 ? CharacterName(step->Inserted[0]) : step->Inserted;
  if (step->Inserted.empty()) texts.After = "(nichts)";
  texts.Rule = RuleName(step->First);
  if (step->Second != coding::CleanRule::kNone)
    texts.Rule += ", " + std::string(RuleName(step->Second));

  // This wording stays when the step took in neither one nor two characters.
  std::string change = "nichts zu bereinigen";
  if (step->Removed.size() == 1) {
    change = Change(step->Removed[0], step->First, step->Inserted);
  } else if (step->Removed.size() == 2) {
    // With two characters, the first rule belongs to the first and the second rule to the second,
    // which alone gets the inserted text. The empty string does no harm as long as the first
    // character is removed or kept, since Change then ignores it.
    change = Change(step->Removed[0], step->First, "") + ", " +
             Change(step->Removed[1], step->Second, step->Inserted);
  }
  // Step 17 of 1912 at offset 33, with ä replaced by "AE", gives "Schritt 17 von 1912: Position
  // 34, ä wird AE".
  texts.Spoken = "Schritt " + texts.Number + ": Position " + texts.Position + ", " + change;
  return texts;
}

EncodeStepTexts FormatEncodeStep(const coding::RecordedEncodeStep* step, std::uint32_t count,
                                 std::uint32_t start_bits) {
  EncodeStepTexts texts;
  if (step == nullptr) {
    texts.Number = Of(0, count);
    // The code string can hold bits before the first symbol is coded, so the count shown here need
    // not be 0.
    texts.Bits = Number(start_bits);
    texts.Spoken = "Schritt " + Of(0, count) + ": noch nichts codiert";
    return texts;
  }
  texts.Number = Of(step->Number, count);
  texts.Symbol = CharacterName(step->Symbol);
  texts.Code = step->Code.empty() ? std::string("(keiner)") : std::string(step->Code);
  texts.Bits = Number(step->BitCount);
  // A symbol without a code gets a sentence of its own, as "wird" would otherwise be followed by
  // nothing.
  const std::string change =
      step->Code.empty() ? texts.Symbol + " hat keinen Code" : texts.Symbol + " wird " + texts.Code;
  texts.Spoken = "Schritt " + texts.Number + ": " + change + ", " + texts.Bits + " Bit bisher";
  return texts;
}

std::string CleanStatus(const coding::CleanStepRecord* record, bool clean_ran) {
  // Tested before the record, which is null in this case too: the flag alone tells a clean that
  // never ran from one whose steps could not be kept.
  if (!clean_ran) {
    return "Noch keine Bereinigung – die Schritte erscheinen nach "_win1252 +
           Quoted(kCleanButtonCaption) + ".";
  }
  if (record == nullptr) {
    return "Die Schritte der letzten Bereinigung konnten nicht aufgezeichnet werden (zu wenig Arbeitsspeicher)."_win1252;
  }
  const std::uint32_t steps = record->StepCount();
  // The text after the last step is the cleaned text, so its length is the cleaned length. With no
  // steps at all this is TextAt(0).
  return "Letzte Bereinigung: " + Number(record->Input().size()) + " Zeichen Eingabetext, " +
         Number(record->TextAt(steps).Length()) + " Zeichen bereinigt, " + Number(steps) +
         (steps == 1 ? " Schritt." : " Schritte.");
}

std::string EncodeStatus(const coding::EncodeStepRecord* record) {
  if (record == nullptr) {
    return "Noch keine Codierung des bereinigten Textes – die Schritte erscheinen nach "_win1252 +
           Quoted(kGenerateButtonCaption) + ".";
  }
  const std::uint32_t steps = record->StepCount();
  // A record without steps is a generate that ran on nothing, unlike the null record above.
  if (steps == 0) return "Die letzte Codierung hatte nichts zu codieren.";
  // Each step codes one character, so the step count serves as the character count; the bits are
  // those reached after the last step.
  return "Letzte Codierung: " + Number(steps) + " Zeichen, " + Number(record->BitCountAt(steps)) +
         " Bit.";
}

std::string PlayEndText(std::uint32_t count) {
  return "Abspielen beendet bei Schritt " + Of(count, count);
}

}  // namespace ui
