/*
 * Checks how a memo's text moves between the program and its widget. A program write changes what
 * `Text()` returns at once, while the widget's document gets it later, when `PendingUpdates` is
 * flushed or the posted events run. A user's edit goes the other way and shows in the next
 * `Text()`. The tests therefore flush before they look at the document or move the cursor, except
 * where the delay itself is under test. The later tests cover the wrap mode, which follows the
 * text, and the context menu.
 */
#include "platform/memo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "platform/pending_updates.h"
#include "platform/win1252.h"

namespace platform {
namespace {

class MemoTest : public ::testing::Test {
 protected:
  MemoTest() { memo_.resize(300, 120); }

  // Puts text into the widget as if the user had typed it there.
  void ShowInWidget(std::string_view text) {
    memo_.SetText(text);
    PendingUpdates::Instance().FlushAll();
  }
  // `position` counts in the widget's document, where a paragraph end is one position, not the two
  // characters of CR LF. The text must have been flushed first, as `QTextCursor` refuses a
  // position beyond the document's end.
  void MoveCursorTo(int position) {
    QTextCursor cursor = memo_.textCursor();
    cursor.setPosition(position);
    memo_.setTextCursor(cursor);
  }
  // Does not flush, so it shows what the widget holds while a write is still pending.
  // `toRawText()` separates paragraphs by U+2029 instead of a line end, so the tests compare only
  // single-paragraph texts with it.
  std::string WidgetText() const { return ToWin1252(memo_.document()->toRawText()); }

  TMemo memo_{nullptr};
};

TEST_F(MemoTest, LinesAreJoinedByCrLfAndShownAsLines) {
  memo_.SetLines({"Erste Zeile ", "zweite", "", "vierte"});
  EXPECT_EQ(memo_.Text(), "Erste Zeile \r\nzweite\r\n\r\nvierte");
  PendingUpdates::Instance().FlushAll();
  EXPECT_EQ(memo_.document()->blockCount(), 4);
  EXPECT_EQ(memo_.document()->findBlockByNumber(3).text(), "vierte");
}

TEST_F(MemoTest, EnterTypedByTheUserReadsAsCrLf) {
  ShowInWidget("ab");
  MoveCursorTo(1);
  QTest::keyClick(&memo_, Qt::Key_Return);
  EXPECT_EQ(memo_.Text(), "a\r\nb");
  QTest::keyClick(&memo_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(memo_.Text(), "a\r\n\r\nb");
}

TEST_F(MemoTest, NoBreakSpaceAndUmlautsSurviveAReadFromTheWidget) {
  ShowInWidget(
      "Gr\xF6\xDF"
      "e\xA0"
      "3");
  // 4 + 2 + 1 characters: the cursor goes to the end, behind the "3".
  MoveCursorTo(7);
  QTest::keyClick(&memo_, Qt::Key_Exclam, Qt::NoModifier);  // forces a re-read
  EXPECT_EQ(memo_.Text(),
            "Gr\xF6\xDF"
            "e\xA0"
            "3!");
}

TEST_F(MemoTest, ProgramWritesReachTheWidgetOnlyWhenTheEventLoopRuns) {
  ShowInWidget("alt");
  for (int step = 0; step < 1000; ++step) memo_.SetText(std::to_string(step));
  EXPECT_EQ(memo_.Text(), "999");
  EXPECT_EQ(WidgetText(), "alt");

  // Delivering the posted events is enough; the second half of the test takes the explicit flush
  // instead.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(WidgetText(), "999");

  memo_.Clear();
  EXPECT_EQ(memo_.Text(), "");
  EXPECT_EQ(WidgetText(), "999");
  PendingUpdates::Instance().FlushAll();
  EXPECT_EQ(WidgetText(), "");
}

TEST_F(MemoTest, ChangeOverloadGivesTheSameTextAsAFullWrite) {
  const std::string base =
      "GR\xD6\xDF"
      "E 3!";
  // Laid out by hand: a literal is split where a hex escape meets a letter.
  // clang-format off
  const struct {
    const char* name;
    std::string text;
    // Position, characters removed, characters inserted; `text` is the whole new text. {2, 1, 2}
    // takes the one character at 2 out of the old text and puts the two at 2 of the new one, "OE",
    // in its place.
    TextChange change;
  } kCases[] = {
      {"replace one by two", "GROE\xDF" "E 3!", {2, 1, 2}},
      {"replace two by one", "GR\xD6" "E 3!", {3, 2, 1}},
      {"insert at the start", ">GR\xD6\xDF" "E 3!", {0, 0, 1}},
      {"remove at the end", "GR\xD6\xDF" "E 3", {7, 1, 0}},
      {"grow in the middle", "GR\xD6\xDF" "E DREI!", {6, 1, 4}},
      {"same character again", base, {1, 1, 1}},
      {"everything removed", "", {0, 8, 0}},
      {"the rest from the middle", "GR12", {2, TextChange::kRest, 2}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMemo spliced(nullptr);
    TMemo rewritten(nullptr);
    spliced.SetText(base);
    rewritten.SetText(base);
    // Both widgets must show `base` first, so that the change meets a filled document.
    PendingUpdates::Instance().FlushAll();

    spliced.SetText(c.text, c.change);
    rewritten.SetText(c.text);
    EXPECT_EQ(spliced.Text(), c.text);
    PendingUpdates::Instance().FlushAll();
    EXPECT_EQ(spliced.toPlainText(), rewritten.toPlainText());
  }
}

TEST_F(MemoTest, ChangeAppliesToTheTextTheUserLeft) {
  ShowInWidget("abc");
  MoveCursorTo(3);
  QTest::keyClicks(&memo_, "de");
  // Position 5 is the end only if the typed "de" counts; the program's own last write had just
  // three characters.
  memo_.SetText("abcdeF", TextChange{5, 0, 1});
  EXPECT_EQ(memo_.Text(), "abcdeF");
}

TEST_F(MemoTest, TypingAfterAPendingProgramWriteEditsTheWrittenText) {
  ShowInWidget("alt");
  memo_.SetText("neu");
  // The key arrives before the event loop has copied "neu" into the widget.
  QTest::keyClick(&memo_, Qt::Key_X);
  EXPECT_EQ(memo_.Text(), "xneu");
  // The pending write must not arrive a second time and wipe out the typed "x".
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(WidgetText(), "xneu");
}

TEST_F(MemoTest, WrapsAnywhereOnlyWhenTheTextHasNoBreakOpportunity) {
  const struct {
    const char* name;
    std::string text;
    QTextOption::WrapMode mode;
  } kCases[] = {
      {"code block", std::string(2000, '0'), QTextOption::WrapAnywhere},
      {"code groups", "001 0010 000 ", QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"lines without spaces", "ABC\r\nDEF", QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"empty", "", QTextOption::WrapAnywhere},
  };
  // One memo serves all cases, so the mode must also switch back: the empty text follows two
  // word-wrapped ones.
  for (const auto& c : kCases) {
    memo_.SetText(c.text);
    PendingUpdates::Instance().FlushAll();
    EXPECT_EQ(memo_.wordWrapMode(), c.mode) << c.name;
  }
}

TEST_F(MemoTest, CodeGroupsBreakBetweenGroups) {
  std::string groups;
  // 26 characters a period, so that no line width holds whole periods only.
  while (groups.size() < 400) groups += "001 0010 000 010001 00000 ";
  memo_.SetText(groups);
  memo_.show();  // the wrap width follows the shown widget's width
  QCoreApplication::processEvents();
  const QTextBlock block = memo_.document()->firstBlock();
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo_.document()->documentLayout());
  layout->blockBoundingRect(block);  // lays the block out
  // With a single line the loop below would check nothing.
  ASSERT_GT(block.layout()->lineCount(), 1);
  for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
    const QTextLine line = block.layout()->lineAt(i);
    EXPECT_EQ(block.text()[line.textStart() + line.textLength() - 1], u' ') << "line " << i;
  }
}

TEST_F(MemoTest, TypingASpaceIntoACodeBlockTurnsWordWrapBackOn) {
  ShowInWidget("0000000000");
  ASSERT_EQ(memo_.wordWrapMode(), QTextOption::WrapAnywhere);
  MoveCursorTo(5);
  QTest::keyClick(&memo_, Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_EQ(memo_.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(memo_.Text(), "00000 00000");
}

TEST_F(MemoTest, ContextMenuIsGerman) {
  // The caller owns the menu that Qt creates here.
  const std::unique_ptr<QMenu> menu(memo_.createStandardContextMenu());
  QStringList texts;
  // An action's text may carry its shortcut after a tab; only the part before it is compared.
  for (const QAction* action : menu->actions()) texts << action->text().section(u'\t', 0, 0);
  EXPECT_TRUE(texts.contains("&Kopieren")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QString::fromUtf8("Einf&ügen"))) << texts.join('|').toStdString();
}

}  // namespace
}  // namespace platform
