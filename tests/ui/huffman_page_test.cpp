// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Huffman" page of the step window through the real main window: it
// fills after a generate, walks from the single symbols (Home) to the
// finished tree (End), which is the optimal tree "Codebäume" draws, with as
// many steps as symbols that occur less one, and follows a new clean.
#include "ui/huffman_page.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "engine/coding.h"
#include "platform/controls/announcement.h"
#include "platform/text/clipboard.h"
#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"
#include "ui/code_tree_texts.h"
#include "ui/steps_form.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

// What a drawn tree shows: each symbol's path, label and count.
using Shown = std::set<std::tuple<std::string, std::string, std::string>>;

Shown ShownOf(const platform::CodeTreePicture& picture) {
  Shown shown;
  for (const platform::TTreeNode& node : picture.Nodes) {
    if (!node.Label.empty()) shown.emplace(node.Path, node.Label, node.CountText);
  }
  return shown;
}

class HuffmanPageTest : public FormTest {
 protected:
  TStepsForm& Open() {
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_F7);
    Settle();
    auto* steps = TopLevelWindow<TStepsForm>(kStepsCaption);
    EXPECT_NE(steps, nullptr);
    steps->Pages->SetActivePageIndex(static_cast<int>(TStepsForm::Page::kHuffman));
    Settle();
    return *steps;
  }
  void Key(TStepsForm& steps, Qt::Key key) {
    QTest::keyClick(steps.TrackBar1, key);
    Settle();
  }
};

TEST_F(HuffmanPageTest, WalksFromTheSingleSymbolsToTheOptimalTreeOfCodebaeume) {
  Clean();
  TStepsForm& steps = Open();
  EXPECT_EQ(steps.TrackBar1->Max(), 0);  // no generate yet
  EXPECT_FALSE(steps.Huffman->ImageButton->isEnabled());
  steps.close();

  Press(form_->BitBtn2);
  Settle();
  Open();
  const coding::Evaluation evaluation = coding::Evaluate(state_.CleanedText, state_.CodeString);
  const auto symbols =
      static_cast<int>(std::count_if(evaluation.Rows.begin(), evaluation.Rows.end(),
                                     [](const coding::SymbolRow& row) { return row.Count > 0; }));
  ASSERT_EQ(symbols, 28);  // the sample text lacks four symbols
  EXPECT_EQ(steps.TrackBar1->Max(), symbols - 1);

  steps.TrackBar1->setFocus();
  Key(steps, Qt::Key_End);
  const platform::ForestPicture& last = steps.Huffman->Forest->Forest();
  ASSERT_EQ(last.Trees.size(), 1U);
  EXPECT_EQ(ShownOf(last.Trees[0]), ShownOf(OptimalTreeTexts(evaluation).Picture));
  EXPECT_EQ(steps.Huffman->Values[0]->Text(), "27 von 27");
  EXPECT_EQ(std::stoul(steps.Huffman->Values[3]->Text()), state_.CleanedText.size());

  Key(steps, Qt::Key_Home);
  const platform::ForestPicture& first = steps.Huffman->Forest->Forest();
  ASSERT_EQ(first.Trees.size(), static_cast<std::size_t>(symbols));
  EXPECT_EQ(first.Marked, -1);
  // Lightest first: "-" occurs twice.
  EXPECT_EQ(ShownOf(first.Trees[0]), (Shown{{"", "-", "2"}}));
  EXPECT_EQ(steps.Huffman->Values[1]->Text(), "");

  Key(steps, Qt::Key_Right);
  EXPECT_EQ(steps.Huffman->Values[0]->Text(), "1 von 27");
  EXPECT_EQ(steps.Huffman->Values[1]->Text(), "2");  // "-"
  EXPECT_EQ(steps.Huffman->Values[2]->Text(), "4");  // J
  EXPECT_EQ(steps.Huffman->Values[3]->Text(), "6");
  const platform::ForestPicture& after = steps.Huffman->Forest->Forest();
  EXPECT_EQ(after.Trees.size(), static_cast<std::size_t>(symbols - 1));
  ASSERT_GE(after.Marked, 0);
  const platform::CodeTreePicture& made = after.Trees[static_cast<std::size_t>(after.Marked)];
  EXPECT_EQ(made.FirstReading.size(), 1U);
  EXPECT_EQ(made.SecondReading.size(), 1U);
  auto* place = steps.TrackBar1->findChild<platform::Announcement*>();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(place)->text(QAccessible::Name),
            QString::fromUtf16(u"Schritt 1 von 27: 2 und 4 ergeben 6, noch 27 Bäume"));

  steps.Huffman->ImageButton->Click();
  EXPECT_EQ(platform::ClipboardImage().size(), QSize(2800, 1800) * 2);

  // A new clean drops the coding and with it the steps of its code.
  Press(form_->BitBtn6);  // "Wiederholen" leaves the steps as they are
  Settle();
  EXPECT_EQ(steps.TrackBar1->Max(), 27);
  SetInput("Neuer Text");
  Clean();
  Settle();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), static_cast<int>(TStepsForm::Page::kClean));
  steps.Pages->SetActivePageIndex(static_cast<int>(TStepsForm::Page::kHuffman));
  Settle();
  EXPECT_EQ(steps.TrackBar1->Max(), 0);
  EXPECT_TRUE(steps.Huffman->Forest->Forest().Trees.empty());
}

}  // namespace
}  // namespace ui::testing
