// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation window as a person sizes it: where it opens (beside the
// main window's buttons, on a small screen), how small it may get with every
// part still reachable, how its parts grow with it, how the pages are
// reached from the keyboard, and the pictures it copies as images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <vector>

#include "engine/coding.h"
#include "platform/pictures/code_tree_picture.h"
#include "platform/text/clipboard.h"
#include "platform/text/win1252.h"
#include "tests/ui/form_fixture.h"
#include "ui/evaluation_form.h"

namespace ui::testing {
namespace {

// A small screen: 1366 × 768 with a task bar of 40 pixels, and frames as
// wide as Windows draws them around a window's client area.
const QRect kWorkArea(0, 0, 1366, 728);
constexpr int kBorder = 8;
constexpr int kTitleBar = 31;

class EvaluationLayoutTest : public FormTest {
 protected:
  // The sample text coded, then Ctrl+I: the window as a user first meets it.
  TEvaluationForm& OpenOnTheSampleText() {
    Clean();
    Press(form_->BitBtn2);
    QTest::keyClick(form_->Memo1, Qt::Key_I, Qt::ControlModifier);
    Settle();
    if (auto* evaluation = TopLevelWindow<TEvaluationForm>(kEvaluationCaption)) return *evaluation;
    ADD_FAILURE() << "no evaluation window";
    std::abort();
  }
  // A window that is not active hears of no focus change; a user's is.
  static void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void ShowAt(TEvaluationForm& evaluation, QSize size, EvaluationPage page) {
    evaluation.resize(size);
    evaluation.Pages->SetActivePageIndex(static_cast<int>(page));
    Settle();
  }
};

// The part of `widget` that shows, in its own coordinates.
QRect Shown(QWidget* widget) { return widget->visibleRegion().boundingRect(); }

// The scroll box that `part` sits in, or null.
platform::TScrollBox* EnclosingBox(QWidget* part) {
  for (QWidget* up = part->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* box = dynamic_cast<platform::TScrollBox*>(up)) return box;
  }
  return nullptr;
}

// Every scroll box of the page shown that scrolls.
int ScrollingBoxes(TEvaluationForm& evaluation) {
  int scrolling = 0;
  for (QScrollArea* box : evaluation.findChildren<QScrollArea*>()) {
    if (!box->isVisible() || dynamic_cast<platform::TScrollBox*>(box) == nullptr) continue;
    if (box->verticalScrollBar()->maximum() > 0 || box->horizontalScrollBar()->maximum() > 0) {
      ++scrolling;
    }
  }
  return scrolling;
}

TEST_F(EvaluationLayoutTest, OpensRightOfTheMainWindowsButtonsOnASmallScreen) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  EXPECT_GE(evaluation.width(), 600);
  EXPECT_GE(evaluation.height(), 640);
  // Both windows stand where they were placed (their frames' corners), with
  // frames as wide as Windows draws them.
  const QRect frame(evaluation.pos(), evaluation.size() + QSize(2 * kBorder, kTitleBar + kBorder));
  EXPECT_TRUE(kWorkArea.contains(frame))
      << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
  const QPoint main_client = form_->pos() + QPoint(kBorder, kTitleBar);
  const QList<QPushButton*> buttons = form_->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 6);
  for (QPushButton* button : buttons) {
    const QRect at(main_client + button->mapTo(form_.get(), QPoint(0, 0)), button->size());
    EXPECT_FALSE(frame.intersects(at)) << button->text().toStdString();
  }
  // At its default size every page shows whole; only the table's rows scroll.
  for (const EvaluationPage page : {EvaluationPage::kFigures, EvaluationPage::kTable,
                                    EvaluationPage::kChart, EvaluationPage::kTrees}) {
    evaluation.Pages->SetActivePageIndex(static_cast<int>(page));
    Settle();
    EXPECT_EQ(ScrollingBoxes(evaluation), 0) << static_cast<int>(page);
  }
}

// At its smallest size every part shows or scrolls into view: a control
// that takes the focus shows whole once it has it (as far as it fits), and
// a box that holds more than it shows scrolls over all of it.
TEST_F(EvaluationLayoutTest, AtItsSmallestSizeEveryPartCanBeReached) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  Activate(evaluation);
  EXPECT_EQ(evaluation.minimumSize(), QSize(480, 400));
  std::vector<QWidget*> values(evaluation.FigureValues.begin(), evaluation.FigureValues.end());
  values.insert(values.end(), evaluation.ReadabilityValues.begin(),
                evaluation.ReadabilityValues.end());
  const struct {
    EvaluationPage page;
    std::vector<QWidget*> parts;
  } pages[] = {
      {EvaluationPage::kFigures, values},
      {EvaluationPage::kTable, {evaluation.Table}},
      {EvaluationPage::kChart, {evaluation.Chart}},
      {EvaluationPage::kTrees, {evaluation.TableTree, evaluation.OptimalTree}},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(static_cast<int>(page.page));
    ShowAt(evaluation, evaluation.minimumSize(), page.page);
    ASSERT_EQ(evaluation.size(), evaluation.minimumSize());
    for (QWidget* part : page.parts) {
      if (part->focusPolicy() != Qt::NoFocus) {
        evaluation.CloseButton->setFocus(Qt::TabFocusReason);  // from elsewhere, as by Tab
        part->setFocus(Qt::TabFocusReason);
      }
      platform::TScrollBox* box = EnclosingBox(part);
      const QSize room = box != nullptr ? box->viewport()->size() : part->size();
      const QRect shown = Shown(part);
      EXPECT_EQ(shown.topLeft(), QPoint(0, 0));
      EXPECT_GE(shown.width(), std::min(part->width(), room.width()));
      EXPECT_GE(shown.height(), std::min(part->height(), room.height()));
      if (box != nullptr) {
        // The scroll bars reach the part's far corner.
        const QRect in_content(part->mapTo(box->widget(), QPoint(0, 0)), part->size());
        EXPECT_LE(in_content.right(), room.width() + box->horizontalScrollBar()->maximum());
        EXPECT_LE(in_content.bottom(), room.height() + box->verticalScrollBar()->maximum());
      }
    }
    // The buttons and the tabs show whole.
    for (QWidget* always :
         std::initializer_list<QWidget*>{evaluation.CopyButton, evaluation.ImageButton,
                                         evaluation.CloseButton, evaluation.Pages->focusProxy()}) {
      EXPECT_EQ(Shown(always), always->rect());
    }
  }
  // The table scrolls over its 32 rows itself.
  ShowAt(evaluation, evaluation.minimumSize(), EvaluationPage::kTable);
  EXPECT_GT(evaluation.Table->verticalScrollBar()->maximum(), 0);
}

TEST_F(EvaluationLayoutTest, TheTableAndThePicturesGrowWithTheWindow) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  const QSize small = evaluation.size();
  const QSize large(1400, 880);
  const struct {
    EvaluationPage page;
    QWidget* part;
    QSize growth;  // at the least
  } parts[] = {
      {EvaluationPage::kFigures, evaluation.FigureValues[0], {40, 0}},
      {EvaluationPage::kTable, evaluation.Table, {0, 100}},  // as wide as its columns
      {EvaluationPage::kChart, evaluation.Chart, {300, 100}},
      {EvaluationPage::kTrees, evaluation.TableTree, {300, 100}},
      {EvaluationPage::kTrees, evaluation.OptimalTree, {300, 100}},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(p.part->metaObject()->className());
    ShowAt(evaluation, small, p.page);
    const QSize before = p.part->size();
    ShowAt(evaluation, large, p.page);
    EXPECT_GE(p.part->width(), before.width() + p.growth.width());
    EXPECT_GE(p.part->height(), before.height() + p.growth.height());
    EXPECT_EQ(ScrollingBoxes(evaluation), 0);
  }
  // Wide, the figures and the readability lines stand side by side, and so
  // do the table and its note; one above the other again when narrow.
  const struct {
    EvaluationPage page;
    QWidget* first;
    QWidget* second;
  } pairs[] = {
      {EvaluationPage::kFigures, evaluation.FiguresBox, evaluation.ReadabilityBox},
      {EvaluationPage::kTable, evaluation.Table, evaluation.TableNote},
  };
  for (const auto& pair : pairs) {
    for (const QSize& size : {large, small}) {
      ShowAt(evaluation, size, pair.page);
      const QRect first = pair.first->geometry();
      const QRect second = pair.second->geometry();
      EXPECT_EQ(first.right() < second.left(), size == large) << static_cast<int>(pair.page);
      EXPECT_EQ(first.bottom() < second.top(), size == small) << static_cast<int>(pair.page);
    }
  }
  // Tall enough, the table shows all its rows.
  ShowAt(evaluation, QSize(1400, 1000), EvaluationPage::kTable);
  EXPECT_EQ(evaluation.Table->verticalScrollBar()->maximum(), 0);
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the pages from anywhere in the
// window, a button included; Alt with a page's letter brings that page.
TEST_F(EvaluationLayoutTest, PagesAreReachedFromTheKeyboard) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&evaluation));
  evaluation.CopyButton->setFocus();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    EvaluationPage page;
  } steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, EvaluationPage::kTable},
      {Qt::Key_Tab, Qt::ControlModifier, EvaluationPage::kChart},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, EvaluationPage::kTable},
      {Qt::Key_D, Qt::AltModifier, EvaluationPage::kTrees},
      {Qt::Key_Tab, Qt::ControlModifier, EvaluationPage::kFigures},
      {Qt::Key_A, Qt::AltModifier, EvaluationPage::kChart},
      {Qt::Key_Z, Qt::AltModifier, EvaluationPage::kFigures},
  };
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    EXPECT_EQ(evaluation.Pages->ActivePageIndex(), static_cast<int>(step.page)) << step.key;
  }
}

// "Als Bild kopieren" copies the picture of the page shown, at twice the
// pixels of its size: the chart, or the two trees side by side (the
// table's, with its symbols on inner nodes, on the left). Without a
// picture on the page it is off and the clipboard keeps what it had.
TEST_F(EvaluationLayoutTest, CopiesThePictureShownAsAnImage) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  const QImage before(10, 10, QImage::Format_RGB32);
  const struct {
    EvaluationPage page;
    QSize size;  // empty: no image
  } cases[] = {
      {EvaluationPage::kFigures, {}},
      {EvaluationPage::kTable, {}},
      {EvaluationPage::kChart, {2400, 900}},
      {EvaluationPage::kTrees, {2800, 1800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    evaluation.Pages->SetActivePageIndex(static_cast<int>(c.page));
    platform::SetClipboardImage(before);
    EXPECT_EQ(evaluation.ImageButton->Enabled(), !c.size.isEmpty());
    QTest::keyClick(&evaluation, Qt::Key_B, Qt::AltModifier);
    const QImage copied = platform::ClipboardImage();
    EXPECT_EQ(copied.size(), c.size.isEmpty() ? before.size() : c.size);
  }

  // The trees: the inner nodes' colour only on the left, the leaves' on both sides.
  evaluation.Pages->SetActivePageIndex(static_cast<int>(EvaluationPage::kTrees));
  evaluation.ImageButton->Click();
  const QImage trees = platform::ClipboardImage().convertToFormat(QImage::Format_RGB32);
  auto count = [&trees](const QColor& color, int from, int to) {
    int n = 0;
    for (int y = 0; y < trees.height(); y += 2) {
      for (int x = from; x < to; x += 2) n += trees.pixelColor(x, y) == color ? 1 : 0;
    }
    return n;
  };
  const int half = trees.width() / 2;
  const QColor maroon(128, 0, 0);
  const QColor navy(0, 0, 128);
  EXPECT_GT(count(maroon, 0, half), 100);
  EXPECT_EQ(count(maroon, half, trees.width()), 0);
  EXPECT_GT(count(navy, 0, half), 100);
  EXPECT_GT(count(navy, half, trees.width()), 100);
}

// Made large, every page visited, then small again: each page fits its room
// anew, no box keeps the width the large window gave it.
TEST_F(EvaluationLayoutTest, MadeSmallerAgainEveryPageFitsItsRoom) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  const QSize first = evaluation.size();
  for (const EvaluationPage page : {EvaluationPage::kFigures, EvaluationPage::kTable,
                                    EvaluationPage::kChart, EvaluationPage::kTrees}) {
    ShowAt(evaluation, QSize(1800, 1150), page);
  }
  for (const QSize size : {first, evaluation.minimumSize()}) {
    ShowAt(evaluation, size, EvaluationPage::kFigures);
    const int room = evaluation.FiguresScroll->viewport()->width();
    for (QWidget* box : {static_cast<QWidget*>(evaluation.FiguresBox),
                         static_cast<QWidget*>(evaluation.ReadabilityBox)}) {
      const QRect in_content(box->mapTo(evaluation.FiguresScroll->widget(), QPoint(0, 0)),
                             box->size());
      if (size == first) {
        EXPECT_LE(in_content.right(), room) << size.width();
      } else {
        EXPECT_LE(in_content.right(),
                  room + evaluation.FiguresScroll->horizontalScrollBar()->maximum());
      }
    }
  }
}

// At the smallest size the figures open with the values' names in view.
TEST_F(EvaluationLayoutTest, AtTheSmallestSizeTheFiguresOpenWithTheirNamesInView) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  evaluation.close();
  Settle();
  evaluation.resize(evaluation.minimumSize());
  Activate(*form_);
  form_->Memo1->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(form_->Memo1, Qt::Key_I, Qt::ControlModifier);
  Settle();
  ASSERT_TRUE(evaluation.isVisible());
  EXPECT_EQ(evaluation.FiguresScroll->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(Shown(evaluation.FigureLabels[0]), evaluation.FigureLabels[0]->rect());
}

// The note under the table is whole at every size, wrapped only by the
// room it has.
TEST_F(EvaluationLayoutTest, TheTablesNoteIsWholeAtEverySize) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  EXPECT_FALSE(evaluation.TableNote->text().contains(u'\n'));
  for (const QSize size : {evaluation.minimumSize(), evaluation.size(), QSize(1800, 1150)}) {
    SCOPED_TRACE(size.width());
    ShowAt(evaluation, size, EvaluationPage::kTable);
    platform::TStaticText& note = *evaluation.TableNote;
    EXPECT_GE(note.height(), note.heightForWidth(note.width()));
    EXPECT_EQ(Shown(&note), note.rect());
  }
}

// Ctrl+End in the table goes to its last cell without moving the table
// sideways: its columns fit its width.
TEST_F(EvaluationLayoutTest, CtrlEndInTheTableKeepsItsColumnsInPlace) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  Activate(evaluation);
  ShowAt(evaluation, evaluation.size(), EvaluationPage::kTable);
  evaluation.Table->setFocus(Qt::TabFocusReason);
  QTest::keyClick(evaluation.Table, Qt::Key_End, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(evaluation.Table->horizontalScrollBar()->value(), 0)
      << evaluation.Table->width() << " of " << evaluation.Table->maximumWidth() << ", viewport "
      << evaluation.Table->viewport()->width();
  EXPECT_EQ(evaluation.Table->horizontalScrollBar()->maximum(), 0);
}

// After "Wiederholen" there is nothing to evaluate, and nothing to copy:
// both copy buttons are off on every page.
TEST_F(EvaluationLayoutTest, WithNothingToEvaluateNothingIsCopied) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  Press(form_->BitBtn6);
  Settle();
  for (const EvaluationPage page : {EvaluationPage::kFigures, EvaluationPage::kTable,
                                    EvaluationPage::kChart, EvaluationPage::kTrees}) {
    ShowAt(evaluation, evaluation.size(), page);
    EXPECT_FALSE(evaluation.CopyButton->Enabled()) << static_cast<int>(page);
    EXPECT_FALSE(evaluation.ImageButton->Enabled()) << static_cast<int>(page);
  }
}

// At the default size both trees show unscaled with letters of 10 pixels
// at the least and titles of one size, before and after the code exists;
// a double click or Space gives one tree the whole page with letters for
// the back row, and gives both trees their halves again.
TEST_F(EvaluationLayoutTest, BothTreesAreReadableAndEitherTakesThePage) {
  TEvaluationForm& evaluation = OpenOnTheSampleText();
  ShowAt(evaluation, evaluation.size(), EvaluationPage::kTrees);
  auto layout_of = [this](platform::TCodeTree* tree, bool optimal) {
    const EvaluationTexts texts =
        FormatEvaluation(coding::Evaluate(state_.CleanedText, state_.CodeString));
    const CodeTreeTexts& own = optimal ? texts.OptimalTree : texts.TableTree;
    return platform::LayOutCodeTree(own.Picture, tree->rect(), tree->font());
  };
  const platform::CodeTreeLayout table = layout_of(evaluation.TableTree, false);
  const platform::CodeTreeLayout optimal = layout_of(evaluation.OptimalTree, true);
  for (const platform::CodeTreeLayout* tree : {&table, &optimal}) {
    EXPECT_GE(tree->FontPixels, 10);
    EXPECT_EQ(tree->Scale, 1.0);
  }
  EXPECT_EQ(table.TitlePixels, optimal.TitlePixels);

  evaluation.OptimalTree->setFocus(Qt::TabFocusReason);
  QTest::keyClick(evaluation.OptimalTree, Qt::Key_Space);
  Settle();
  EXPECT_FALSE(evaluation.TableTree->isVisible());
  EXPECT_GE(layout_of(evaluation.OptimalTree, true).FontPixels, 15);
  EXPECT_GT(evaluation.OptimalTree->width(), evaluation.Pages->width() * 9 / 10);
  EXPECT_TRUE(evaluation.OptimalTree->hasFocus());
  QTest::mouseDClick(evaluation.OptimalTree, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(evaluation.TableTree->isVisible());
  EXPECT_EQ(layout_of(evaluation.OptimalTree, true).FontPixels, optimal.FontPixels);
}

}  // namespace
}  // namespace ui::testing
