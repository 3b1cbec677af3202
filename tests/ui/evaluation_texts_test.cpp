// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The German wording of the evaluation, without a window: the comparison
// with the optimal code in its three forms, the readability lines for every
// way a code string can depart from the cleaned text, the chart's scale and
// marks, and the state with nothing to evaluate.
#include "ui/evaluation_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/win1252_literal.h"

namespace ui {
namespace {

using platform::operator""_win1252;

std::string Encoded(std::string_view text) {
  std::string code_string;
  coding::EncodeText(text, static_cast<std::uint32_t>(text.size()), code_string,
                     [](const coding::EncodeStep&) {});
  return code_string;
}

EvaluationTexts Texts(std::string_view cleaned, std::string_view code_string) {
  return FormatEvaluation(coding::Evaluate(cleaned, code_string));
}

// The figures of «ES IST» with the optimal code's bits set by hand, so that
// each wording of the comparison appears; only a shorter fixed code brings
// the note about prefixes.
TEST(EvaluationTextsTest, OptimalCodeComparisonSaysLongerShorterOrEqual) {
  const struct {
    const char* name;
    std::uint64_t optimal_bits;
    double percent;
    std::string_view expected;
    bool note;
  } cases[] = {
      {"longer", 14, 64.285714, "14 Bit, 2,33 Bit je Zeichen – der Code ist 64,3 % länger"_win1252,
       false},
      {"shorter", 25, -8.0, "25 Bit, 4,17 Bit je Zeichen – der Code ist 8,0 % kürzer"_win1252,
       true},
      {"equal", 23, 0.0, "23 Bit, 3,83 Bit je Zeichen – der Code ist gleich lang"_win1252, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    coding::Evaluation evaluation = coding::Evaluate("ES IST", Encoded("ES IST"));
    ASSERT_EQ(evaluation.Figures->Bits, 23U);
    evaluation.Figures->OptimalBits = c.optimal_bits;
    evaluation.Figures->OptimalBitsPerSymbol = static_cast<double>(c.optimal_bits) / 6.0;
    evaluation.Figures->PercentOverOptimal = c.percent;
    const EvaluationTexts texts = FormatEvaluation(evaluation);
    EXPECT_EQ(texts.Figures[6], c.expected);
    EXPECT_EQ(!texts.FiguresNote.empty(), c.note);
  }
}

TEST(EvaluationTextsTest, GroupsLineNamesTheFirstDeparture) {
  const struct {
    const char* name;
    const char* cleaned;
    std::string code_string;
    std::string_view expected;
  } cases[] = {
      {"whole text", "ES IST", Encoded("ES IST"), "6 Zeichen gelesen – stimmt überein"_win1252},
      {"fewer coded", "ES IST", Encoded("ES"),
       "weicht an Stelle 3 ab: Codesatz endet, bereinigt SPACE"},
      {"more coded", "ES", Encoded("ES IST"),
       "weicht an Stelle 3 ab: bereinigter Text endet, gelesen SPACE"},
      {"other symbol", "EA", Encoded("ES"), "weicht an Stelle 2 ab: gelesen S, bereinigt A"},
      {"stray character", "ES", "001 0210 ",
       "nicht lesbar ab Stelle 6 des Codesatzes: fremdes Zeichen"},
      {"unknown group", "ES", "001 011 ",
       "nicht lesbar ab Stelle 5 des Codesatzes: unbekannte Code-Gruppe"},
      {"unreadable from the start", "ES", "011 ",
       "nicht lesbar ab Stelle 1 des Codesatzes: unbekannte Code-Gruppe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Texts(c.cleaned, c.code_string).Readability[0], c.expected) << c.name;
  }
}

TEST(EvaluationTextsTest, BlockFormShowsBothReadingsOrSaysItIsUnambiguous) {
  const EvaluationTexts es_ist = Texts("ES IST", Encoded("ES IST"));
  EXPECT_EQ(es_ist.Readability[1], "68 Codepaare, in denen ein Code Anfang des anderen ist");
  EXPECT_EQ(es_ist.Readability[2], "zweideutig ab Zeichen 1, Bit 1");
  EXPECT_EQ(es_ist.Readability[3], "0010010000");  // E S SPACE = S -
  EXPECT_EQ(es_ist.Readability[4], "E S SPACE");
  EXPECT_EQ(es_ist.Readability[5], "S -");

  // '#' and '-' begin with "01", which begins no other code.
  const EvaluationTexts unambiguous = Texts("#-", Encoded("#-"));
  EXPECT_EQ(unambiguous.Readability[2], "eindeutig lesbar: dieser Text hat keine zweite Lesart");
  EXPECT_EQ(unambiguous.Readability[3], "");
  EXPECT_EQ(unambiguous.Readability[5], "");
}

// Bars in table order; a bar taller than its left neighbour is marked, and
// a symbol that does not occur has no value text.
TEST(EvaluationTextsTest, ChartMarksEveryRiseAndScalesInRoundSteps) {
  const EvaluationTexts texts = Texts("ES IST", Encoded("ES IST"));
  ASSERT_EQ(texts.Bars.size(), coding::kSymbolCount);
  const struct {
    std::size_t rank;
    const char* label;
    const char* value;
    bool marked;
  } cases[] = {
      {1, "SPACE", "16,7", false}, {2, "E", "16,7", false}, {3, "N", "", false},
      {4, "I", "16,7", true},      {5, "S", "33,3", true},  {6, "R", "", false},
      {8, "T", "16,7", true},      {9, "D", "", false},
  };
  for (const auto& c : cases) {
    const platform::TChartBar& bar = texts.Bars[c.rank - 1];
    EXPECT_EQ(bar.Label, c.label);
    EXPECT_EQ(bar.ValueText, c.value) << c.label;
    EXPECT_EQ(bar.Highlighted, c.marked) << c.label;
  }
  EXPECT_NEAR(texts.Bars[4].Value, 100.0 / 3.0, 1e-9);
  // 33,3 % at most: four steps of 10 %.
  EXPECT_EQ(texts.ChartMaximum, 40.0);
  ASSERT_EQ(texts.ChartTicks.size(), 5U);
  EXPECT_EQ(texts.ChartTicks[1].Text, "10 %");
  EXPECT_EQ(texts.ChartTicks[4].Value, 40.0);
  EXPECT_NE(texts.ChartDescription.find("SPACE 16,7; E 16,7; N 0,0; I 16,7; S 33,3"),
            std::string::npos);
  EXPECT_NE(texts.ChartDescription.find("Häufiger als das Zeichen links davon: I, S, T."_win1252),
            std::string::npos);
}

TEST(EvaluationTextsTest, WithoutACodeStringNothingIsEvaluated) {
  const coding::Evaluation evaluation = coding::Evaluate("ES IST", "");
  const EvaluationTexts texts = FormatEvaluation(evaluation);
  EXPECT_FALSE(texts.HasFigures);
  EXPECT_EQ(texts.Status.rfind("Noch nichts auszuwerten: Es gibt noch keinen Codesatz.", 0), 0U);
  for (const std::string& figure : texts.Figures) EXPECT_EQ(figure, "");
  EXPECT_EQ(texts.FiguresNote, "");
  // The table keeps what belongs to the code table and nothing of a text.
  EXPECT_EQ(texts.Table[0],
            (std::array<std::string, kTableColumns>{"SPACE", "", "", "1", "", "000", ""}));
  EXPECT_EQ(texts.Table[31][5], "010001");
  // The prefix pairs are the table's own; the rest belongs to a text.
  EXPECT_EQ(texts.Readability[0], "");
  EXPECT_EQ(texts.Readability[1].rfind("68 Codepaare", 0), 0U);
  EXPECT_EQ(texts.Readability[2], "");
  for (const platform::TChartBar& bar : texts.Bars) EXPECT_EQ(bar.ValueText, "");
  EXPECT_EQ(CopyText(evaluation), "");

  EXPECT_EQ(Texts("ES", "011 ").Status,
            "Nichts auszuwerten: Schon die erste Code-Gruppe ist nicht lesbar.");
}

}  // namespace
}  // namespace ui
