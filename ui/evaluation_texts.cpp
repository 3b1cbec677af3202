#include "ui/evaluation_texts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"

namespace ui {
namespace {

using platform::operator""_win1252;

const QLocale& German() {
  static const QLocale locale = [] {
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german;
  }();
  return locale;
}

// A symbol as the table labels it; a character outside the table as itself.
std::string Label(char symbol) {
  const coding::CodeEntry* entry = coding::EntryBySymbol(symbol);
  return entry != nullptr ? std::string(entry->Label) : std::string(1, symbol);
}

// The symbols as the table labels them, one space between two: "SPACE #".
std::string Labels(std::string_view symbols) {
  std::string text;
  for (const char symbol : symbols) {
    if (!text.empty()) text += ' ';
    text += Label(symbol);
  }
  return text;
}

std::string Percent(double value) { return GermanDecimal(value, 1) + " %"; }

std::string OptimalComparison(const coding::CodeFigures& f) {
  // Decided on the exact bit counts, so that a difference too small to show
  // in one decimal still gets the right word.
  if (f.Bits == f.OptimalBits) return "der Code ist gleich lang";
  const std::string amount = Percent(std::abs(f.PercentOverOptimal));
  return "der Code ist " + amount +
         (f.Bits > f.OptimalBits ? " länger"_win1252 : " kürzer"_win1252);
}

std::array<std::string, kFigureCount> FigureTexts(const coding::CodeFigures& f) {
  return {
      GermanInteger(f.Symbols),
      GermanInteger(f.Bits),
      GermanDecimal(f.BitsPerSymbol, 2),
      GermanInteger(f.AnsiBits) + " Bit – der Code braucht "_win1252 + Percent(f.PercentOfAnsi) +
          " davon",
      GermanInteger(f.FixedBits) + " Bit – der Code braucht "_win1252 + Percent(f.PercentOfFixed) +
          " davon",
      GermanDecimal(f.Entropy, 2) + " Bit je Zeichen – Untergrenze "_win1252 +
          GermanDecimal(f.EntropyBound, 1) + " Bit",
      GermanInteger(f.OptimalBits) + " Bit, " + GermanDecimal(f.OptimalBitsPerSymbol, 2) +
          " Bit je Zeichen – "_win1252 + OptimalComparison(f),
  };
}

std::string GroupsText(const coding::Evaluation& e) {
  const coding::GroupDecoding& d = e.Decoding;
  if (d.Failure != coding::DecodeFailure::None) {
    return "nicht lesbar ab Stelle " + GermanInteger(d.FailurePosition) + " des Codesatzes: " +
           (d.Failure == coding::DecodeFailure::StrayCharacter ? "fremdes Zeichen"
                                                               : "unbekannte Code-Gruppe");
  }
  const coding::TextComparison& c = e.Comparison;
  if (c.Matches) {
    return GermanInteger(d.Symbols.size()) + " Zeichen gelesen – stimmt überein"_win1252;
  }
  std::string text = "weicht an Stelle " + GermanInteger(c.Position) + " ab: ";
  if (!c.Decoded) return text + "Codesatz endet, bereinigt " + Label(*c.Cleaned);
  if (!c.Cleaned) return text + "bereinigter Text endet, gelesen " + Label(*c.Decoded);
  return text + "gelesen " + Label(*c.Decoded) + ", bereinigt " + Label(*c.Cleaned);
}

std::array<std::string, kReadabilityCount> ReadabilityTexts(const coding::Evaluation& e) {
  std::array<std::string, kReadabilityCount> texts;
  // A property of the table, true whatever the text.
  texts[1] = GermanInteger(e.PrefixPairs) + " Codepaare, in denen ein Code Anfang des anderen ist";
  // A code string that fails to read says where, even before any symbol.
  if (e.Figures || e.Decoding.Failure != coding::DecodeFailure::None) texts[0] = GroupsText(e);
  if (!e.Figures) return texts;
  if (const auto& a = e.Ambiguity) {
    texts[2] = "zweideutig ab Zeichen " + GermanInteger(a->SymbolPosition) + ", Bit " +
               GermanInteger(a->BitPosition);
    texts[3] = a->Bits;
    texts[4] = Labels(a->TrueReading);
    texts[5] = Labels(a->OtherReading);
  } else {
    texts[2] = "eindeutig lesbar: dieser Text hat keine zweite Lesart";
  }
  return texts;
}

// A scale of at most five steps of 1, 2, 5, 10, 20, 25 or 50 percent that
// reaches the largest share.
void SetScale(double largest, EvaluationTexts& texts) {
  constexpr double kSteps[] = {1, 2, 5, 10, 20, 25, 50};
  double step = 50;
  for (const double candidate : kSteps) {
    if (std::ceil(largest / candidate) <= 5) {
      step = candidate;
      break;
    }
  }
  const double top = std::max(step, std::ceil(largest / step) * step);
  texts.ChartMaximum = top;
  for (double value = 0; value <= top; value += step) {
    texts.ChartTicks.push_back({value, GermanDecimal(value, 0) + " %"});
  }
}

void SetChart(const coding::Evaluation& e, EvaluationTexts& texts) {
  double largest = 0;
  std::string shares;
  std::string departures;
  for (std::size_t r = 0; r < e.Rows.size(); ++r) {
    const coding::SymbolRow& row = e.Rows[r];
    const bool rises = r > 0 && row.Count > e.Rows[r - 1].Count;
    const std::string share = GermanDecimal(row.Share, 1);
    texts.Bars.push_back(
        {std::string(row.Entry.Label), row.Share, row.Count > 0 ? share : std::string(), rises});
    largest = std::max(largest, row.Share);
    shares += (r == 0 ? "" : "; ") + std::string(row.Entry.Label) + ' ' + share;
    if (rises) departures += (departures.empty() ? "" : ", ") + std::string(row.Entry.Label);
  }
  SetScale(largest, texts);
  if (!e.Figures) {
    texts.ChartDescription = "Balkendiagramm der Anteile: noch nichts auszuwerten.";
    return;
  }
  texts.ChartDescription =
      "Balkendiagramm der Anteile in Prozent, in der Reihenfolge der Codetabelle: " + shares + ".";
  if (!departures.empty()) {
    texts.ChartDescription += " Häufiger als das Zeichen links davon: "_win1252 + departures + ".";
  }
}

}  // namespace

std::string GermanDecimal(double value, int decimals) {
  // A value that rounds to zero is shown without its sign.
  if (std::round(std::abs(value) * std::pow(10.0, decimals)) == 0.0) value = 0.0;
  return platform::ToWin1252(German().toString(value, 'f', decimals));
}

std::string GermanInteger(std::uint64_t value) {
  return platform::ToWin1252(German().toString(static_cast<qulonglong>(value)));
}

EvaluationTexts FormatEvaluation(const coding::Evaluation& evaluation) {
  EvaluationTexts texts;
  const auto& figures = evaluation.Figures;
  texts.HasFigures = figures.has_value();
  if (figures) {
    texts.Status = "Ausgewertet: der Codesatz des Hauptfensters, " +
                   GermanInteger(figures->Symbols) + " Zeichen.";
    texts.Figures = FigureTexts(*figures);
    if (figures->Bits < figures->OptimalBits) {
      texts.FiguresNote =
          "Kürzer als der optimale Code geht nur, weil die Tabelle nicht präfixfrei ist:\n"
          "Ohne die Leerzeichen der Code-Gruppen ist ihr Code nicht eindeutig lesbar."_win1252;
    }
  } else if (evaluation.Decoding.Failure != coding::DecodeFailure::None) {
    texts.Status = "Nichts auszuwerten: Schon die erste Code-Gruppe ist nicht lesbar.";
  } else {
    texts.Status =
        "Noch nichts auszuwerten: Es gibt noch keinen Codesatz. Im Hauptfenster erst "
        "„Eingabetext bereigen“, dann „Codesatz generieren“ drücken."_win1252;
  }
  for (std::size_t r = 0; r < evaluation.Rows.size(); ++r) {
    const coding::SymbolRow& row = evaluation.Rows[r];
    auto& cells = texts.Table[r];
    cells = {std::string(row.Entry.Label), "", "", GermanInteger(row.Entry.Rank), "",
             std::string(row.Entry.Code),  ""};
    if (figures) {
      cells[1] = GermanInteger(row.Count);
      cells[2] = GermanDecimal(row.Share, 1);
      cells[4] = GermanInteger(row.TextRank);
      cells[6] = row.OptimalCode;
    }
  }
  texts.Readability = ReadabilityTexts(evaluation);
  SetChart(evaluation, texts);
  return texts;
}

std::string CopyText(const coding::Evaluation& evaluation) {
  const auto& f = evaluation.Figures;
  if (!f) return {};
  const std::pair<std::string_view, std::string> figures[] = {
      {"Zeichen", GermanInteger(f->Symbols)},
      {"Bits", GermanInteger(f->Bits)},
      {"Bit je Zeichen", GermanDecimal(f->BitsPerSymbol, 2)},
      {"ANSI 8 Bit: Bits", GermanInteger(f->AnsiBits)},
      {"ANSI 8 Bit: Anteil des Codes in %", GermanDecimal(f->PercentOfAnsi, 1)},
      {"Fester 5-Bit-Code: Bits", GermanInteger(f->FixedBits)},
      {"Fester 5-Bit-Code: Anteil des Codes in %", GermanDecimal(f->PercentOfFixed, 1)},
      {"Entropie: Bit je Zeichen", GermanDecimal(f->Entropy, 2)},
      {"Entropie: Untergrenze in Bit", GermanDecimal(f->EntropyBound, 1)},
      {"Optimaler Code: Bits", GermanInteger(f->OptimalBits)},
      {"Optimaler Code: Bit je Zeichen", GermanDecimal(f->OptimalBitsPerSymbol, 2)},
      {"Optimaler Code: Code länger in % (negativ: kürzer)"_win1252,
       GermanDecimal(f->PercentOverOptimal, 1)},
  };
  std::string text;
  for (const auto& [label, value] : figures) {
    text.append(label).append("\t").append(value).append("\n");
  }
  text += '\n';
  const EvaluationTexts shown = FormatEvaluation(evaluation);
  auto append_line = [&text](const auto& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) text += '\t';
      text.append(cells[c]);
    }
    text += '\n';
  };
  append_line(kTableHeads);
  for (const auto& cells : shown.Table) append_line(cells);
  return text;
}

}  // namespace ui
