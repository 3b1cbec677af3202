// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/memo.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/failure.h"
#include "platform/controls/font.h"
#include "platform/controls/pending_updates.h"
#include "platform/text/memo_lines.h"
#include "platform/text/memo_paragraphs.h"
#include "platform/text/memo_wrap.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"

namespace platform {
namespace {

class MemoTest : public ::testing::Test {
 protected:
  MemoTest() { memo_.resize(300, 120); }

  // Puts text into the widget as if the user had typed it there.
  void ShowInWidget(std::string_view text) {
    // SetText alone leaves the document as it was. Without the flush a following caret move would
    // act on the old text.
    memo_.SetText(text);
    PendingUpdates::Instance().FlushAll();
  }
  void MoveCursorTo(int position) {
    QTextCursor cursor = memo_.textCursor();
    cursor.setPosition(position);
    memo_.setTextCursor(cursor);
  }
  // Reads the document itself rather than Text(), so a test can tell what the widget shows from
  // what the program last wrote.
  std::string WidgetText() const { return ToWin1252(memo_.document()->toRawText()); }
  // Appends whole units until the text is long enough, then cuts the surplus, so the last unit may
  // be partial. The unit must not be empty, or the loop would not end.
  static std::string Repeat(std::string_view unit, std::size_t length) {
    std::string text;
    while (text.size() < length) text += unit;
    text.resize(length);
    return text;
  }

  TMemo memo_{nullptr};
};

TEST_F(MemoTest, LinesAreJoinedByCrLfAndShownAsLines) {
  memo_.SetLines({"Erste Zeile ", "zweite", "", "vierte"});
  // Text() is compared before the flush: the joined text must be right while the widget still
  // waits for it.
  EXPECT_EQ(memo_.Text(), "Erste Zeile \r\nzweite\r\n\r\nvierte");
  PendingUpdates::Instance().FlushAll();
  // The empty third line counts as a paragraph of its own, hence four blocks and "vierte" as
  // number 3.
  EXPECT_EQ(memo_.document()->blockCount(), 4);
  EXPECT_EQ(memo_.document()->findBlockByNumber(3).text(), "vierte");
}

TEST_F(MemoTest, EnterTypedByTheUserReadsAsCrLf) {
  ShowInWidget("ab");
  MoveCursorTo(1);
  QTest::keyClick(&memo_, Qt::Key_Return);
  EXPECT_EQ(memo_.Text(), "a\r\nb");
  // The caret stands after the first break, so the keypad's Enter adds a second one before "b" and
  // leaves an empty line between.
  QTest::keyClick(&memo_, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(memo_.Text(), "a\r\n\r\nb");
}

TEST_F(MemoTest, NoBreakSpaceAndUmlautsSurviveAReadFromTheWidget) {
  ShowInWidget("Größe\u00A03"_win1252);
  // Five letters, the no-break space and the digit make seven characters, so position 7 is the end
  // of the text.
  MoveCursorTo(7);
  QTest::keyClick(&memo_, Qt::Key_Exclam, Qt::NoModifier);  // forces a re-read
  // Qt's toPlainText() turns a no-break space into an ordinary one, so a read from the widget that
  // went that way would fail here.
  EXPECT_EQ(memo_.Text(), "Größe\u00A03!"_win1252);
}

TEST_F(MemoTest, ProgramWritesReachTheWidgetOnlyWhenTheEventLoopRuns) {
  ShowInWidget("alt");
  for (int step = 0; step < 1000; ++step) memo_.SetText(std::to_string(step));
  EXPECT_EQ(memo_.Text(), "999");
  // None of the thousand writes has touched the document yet; the next delivery of posted events
  // shows just the last one.
  EXPECT_EQ(WidgetText(), "alt");

  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(WidgetText(), "999");

  // Clear is deferred like SetText: Text() is empty at once while the document keeps "999" until
  // the flush.
  memo_.Clear();
  EXPECT_EQ(memo_.Text(), "");
  EXPECT_EQ(WidgetText(), "999");
  PendingUpdates::Instance().FlushAll();
  EXPECT_EQ(WidgetText(), "");
}

TEST_F(MemoTest, ChangeOverloadGivesTheSameTextAsAFullWrite) {
  const std::string base = "GRÖßE 3!"_win1252;
  const struct {
    const char* name;
    std::string text;
    // The numbers are start, characters removed and characters inserted, counted in Windows-1252
    // bytes. In "GRÖßE 3!" the change {2, 1, 2} takes the one byte of "Ö" at index 2 and puts the
    // two of "OE" there; {2, kRest, 2} keeps "GR" and replaces the whole remainder by "12".
    TextChange change;
  } kCases[] = {
      {"replace one by two", "GROEßE 3!"_win1252, {2, 1, 2}},
      {"replace two by one", "GRÖE 3!"_win1252, {3, 2, 1}},
      {"insert at the start", ">GRÖßE 3!"_win1252, {0, 0, 1}},
      {"remove at the end", "GRÖßE 3"_win1252, {7, 1, 0}},
      {"grow in the middle", "GRÖßE DREI!"_win1252, {6, 1, 4}},
      {"same character again", base, {1, 1, 1}},
      {"everything removed", "", {0, 8, 0}},
      {"the rest from the middle", "GR12", {2, TextChange::kRest, 2}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMemo spliced(nullptr);
    TMemo rewritten(nullptr);
    spliced.SetText(base);
    rewritten.SetText(base);
    // Both widgets must show the base text first, so that the change is applied to a document that
    // holds it and not merged into a pending full write.
    PendingUpdates::Instance().FlushAll();

    spliced.SetText(c.text, c.change);
    rewritten.SetText(c.text);
    EXPECT_EQ(spliced.Text(), c.text);
    PendingUpdates::Instance().FlushAll();
    // Text() could be right while the document was spliced wrongly, so the widgets are compared as
    // well.
    EXPECT_EQ(spliced.toPlainText(), rewritten.toPlainText());
  }
}

TEST_F(MemoTest, ChangeAppliesToTheTextTheUserLeft) {
  ShowInWidget("abc");
  MoveCursorTo(3);
  QTest::keyClicks(&memo_, "de");
  // Position 5 exists only once the typed "de" has been read back: "abc" has three characters,
  // "abcde" has five. The change must not be measured against the last program write.
  memo_.SetText("abcdeF", TextChange{5, 0, 1});
  EXPECT_EQ(memo_.Text(), "abcdeF");
}

TEST_F(MemoTest, TypingAfterAPendingProgramWriteEditsTheWrittenText) {
  ShowInWidget("alt");
  memo_.SetText("neu");
  // The key arrives before the event loop has copied "neu" into the widget.
  QTest::keyClick(&memo_, Qt::Key_X);
  // The key must find "neu" already in the widget. With the caret at the start, "x" goes in front
  // of it.
  EXPECT_EQ(memo_.Text(), "xneu");
  QCoreApplication::sendPostedEvents();
  // The update posted for "neu" is still delivered after the key, and it must not put the old text
  // back over the typed letter.
  EXPECT_EQ(WidgetText(), "xneu");
}

TEST_F(MemoTest, ProgramWritesGetTheWrapModeOfTheirLongestRuns) {
  constexpr std::size_t kLongest = kLongestWordWrappedRun;
  // The cost of long runs adds up within a paragraph but not across paragraphs: two runs of 7072
  // separated by a space lose word wrap, while two of the longest allowed runs on separate lines
  // keep it. A no-break space does not end a run, and length alone does not matter, as the 458738
  // characters of short groups show.
  const struct {
    const char* name;
    std::string text;
    QTextOption::WrapMode mode;
  } kCases[] = {
      {"code block at the longest run", std::string(kLongest, '0'),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"code block one longer", std::string(kLongest + 1, '0'), QTextOption::WrapAnywhere},
      {"the longest code groups", Repeat("010001 ", 458738),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"the longest code block", std::string(393204, '1'), QTextOption::WrapAnywhere},
      {"two long runs in one paragraph", std::string(7072, 'a') + " " + std::string(7072, 'a'),
       QTextOption::WrapAnywhere},
      {"two long runs in two paragraphs",
       std::string(kLongest, 'a') + "\r\n" + std::string(kLongest, 'a'),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"a long run joined by no-break spaces", Repeat("abcdefghi\xA0", kLongest + 1),
       QTextOption::WrapAnywhere},
      {"empty", "", QTextOption::WrapAtWordBoundaryOrAnywhere},
  };
  // One memo takes the cases in turn, so a mode left over from the previous text would show up as
  // a wrong one.
  for (const auto& c : kCases) {
    memo_.SetText(c.text);
    PendingUpdates::Instance().FlushAll();
    EXPECT_EQ(memo_.wordWrapMode(), c.mode) << c.name;
    EXPECT_EQ(memo_.Text(), c.text) << c.name;
  }
}

// Typing, deleting, undo, redo and pastes: after each, the mode is the rule's
// for the text as it stands, and the text reads back as edited.
TEST_F(MemoTest, EveryKindOfEditLeavesTheWrapModeOfTheRule) {
  constexpr auto kWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
  constexpr auto kAnywhere = QTextOption::WrapAnywhere;
  const std::string half(5000, '0');
  // A single run of 10001 digits, too long for word wrap. The space typed at 5000 splits it into
  // runs of 5000 and 5001, which together are still affordable.
  ShowInWidget(half + "0" + half);
  ASSERT_EQ(memo_.wordWrapMode(), kAnywhere);

  MoveCursorTo(5000);
  QTest::keyClick(&memo_, Qt::Key_Space);
  EXPECT_EQ(memo_.wordWrapMode(), kWords) << "a space splits the run";
  EXPECT_EQ(memo_.Text(), half + " 0" + half);

  QTest::keyClick(&memo_, Qt::Key_Backspace);
  EXPECT_EQ(memo_.wordWrapMode(), kAnywhere) << "the space deleted again";
  // Undo and redo change the document without a key that inserts or deletes, so the mode has to
  // follow the document's changes and not the keys.
  memo_.undo();
  EXPECT_EQ(memo_.wordWrapMode(), kWords) << "undo";
  memo_.redo();
  EXPECT_EQ(memo_.wordWrapMode(), kAnywhere) << "redo";
  EXPECT_EQ(memo_.Text(), half + "0" + half);

  QGuiApplication::clipboard()->setText(QStringLiteral("kurze Wörter"));
  // With everything selected the paste replaces the long run, and no costly paragraph is left.
  QTest::keyClick(&memo_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo_.wordWrapMode(), kWords) << "a paste over everything";

  QGuiApplication::clipboard()->setText(QString(12000, u'x'));
  QTest::keyClick(&memo_, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo_.wordWrapMode(), kAnywhere) << "a long run pasted at the end";

  // The text before the run has 12 characters, counted in Windows-1252 so that "ö" is one.
  // Position 6012 therefore halves the 12000 letters: 6000 stay attached to "Wörter" and 6000 go
  // to the new paragraph.
  MoveCursorTo(static_cast<int>(std::string("kurze Wörter"_win1252).size()) + 6000);
  QTest::keyClick(&memo_, Qt::Key_Return);
  EXPECT_EQ(memo_.wordWrapMode(), kWords) << "a line break splits the run";
  QTest::keyClick(&memo_, Qt::Key_Backspace);
  EXPECT_EQ(memo_.wordWrapMode(), kAnywhere) << "the paragraphs joined again";
  EXPECT_EQ(memo_.Text(), "kurze Wörter"_win1252 + std::string(12000, 'x'));
}

// The rule is applied while Qt signals a change, before Qt lays it out: a
// long run is never laid out with word wrap, not even once.
TEST_F(MemoTest, WrapModeIsChosenBeforeQtLaysTheChangeOut) {
  ShowInWidget("Ein paar Wörter"_win1252);
  std::vector<QTextOption::WrapMode> modes_seen;
  // Qt calls directly connected slots in the order of connection, so this one runs after those
  // connected while the memo was built and records the mode they left.
  QObject::connect(memo_.document(), &QTextDocument::contentsChange,
                   [this, &modes_seen] { modes_seen.push_back(memo_.wordWrapMode()); });
  QGuiApplication::clipboard()->setText(QString(30000, u'0'));
  QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
  // Without a recorded signal the loop below would pass without checking anything.
  ASSERT_FALSE(modes_seen.empty());
  for (QTextOption::WrapMode mode : modes_seen) EXPECT_EQ(mode, QTextOption::WrapAnywhere);
  // A paragraph's layout holds its own text option, so the widget's mode alone does not show how
  // the text was laid out.
  EXPECT_EQ(memo_.document()->firstBlock().layout()->textOption().wrapMode(),
            QTextOption::WrapAnywhere);
}

// The memo keeps its count of costly paragraphs as changes come; after every
// one of many random edits it must agree with a count from scratch.
TEST_F(MemoTest, WrapModeAgreesWithAFullCountAfterRandomEdits) {
  // A fixed seed gives the same edits in each run, so a failing step number can be reached again.
  std::mt19937 random(20260622);
  // Gives 0 to n - 1; n must be positive. Plain modulo yields the same numbers with every standard
  // library, which the standard distributions do not promise.
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  // A mix of characters that end a run or a paragraph and ones that might wrongly be taken to: the
  // line separator stays inside a paragraph and the no-break space inside a run.
  const QString pieces[] = {
      "Wort ", " ", "\n", "\t", QString(u'\u2028'), QStringLiteral("a\u00A0b")};
  for (int step = 0; step < 400; ++step) {
    QTextCursor cursor(memo_.document());
    // characterCount() includes the final paragraph separator, so one less is the last valid
    // cursor position. An empty document gives 0, and below(1) then gives 0.
    const int length = memo_.document()->characterCount() - 1;
    cursor.setPosition(below(length + 1));
    switch (below(5)) {
      case 0:
      case 1: {
        QString text;
        // Inserts one to four pieces. About a third are runs of at most half the allowed length,
        // so a run grows past the limit only by joining others.
        for (int i = below(4); i >= 0; --i) {
          text += below(3) == 0 ? QString(1 + below(kLongestWordWrappedRun / 2), u'x')
                                : pieces[below(static_cast<int>(std::size(pieces)))];
        }
        cursor.insertText(text);
        break;
      }
      case 2:
        // The selection is cut at the end of the text, since a position beyond it is not valid for
        // a cursor.
        cursor.setPosition(std::min(length, cursor.position() + below(8000)),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
      case 3: memo_.undo(); break;
      default: memo_.redo(); break;
    }
    // Starts from scratch after each step: one paragraph too costly for word wrap decides the mode
    // of the whole memo.
    bool affordable = true;
    for (QTextBlock block = memo_.document()->firstBlock(); block.isValid(); block = block.next()) {
      affordable = affordable && WordWrapAffordable(WordWrapCost(Utf16View(block.text())));
      // QTextBlock::length() counts the paragraph separator too, so a paragraph one character
      // short of the constant is already kept.
      ASSERT_EQ(block.layout()->cacheEnabled(), block.length() >= kCachedParagraphLength)
          << "step " << step << ", paragraph " << block.blockNumber();
    }
    ASSERT_EQ(memo_.wordWrapMode(),
              affordable ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere)
        << "step " << step;
  }
}

TEST_F(MemoTest, TextRunsLeftToRightWhateverItHolds) {
  // The run of ones sets the wrap mode to anywhere and the last write brings word wrap back, with
  // Hebrew letters in between. The direction must outlast both mode changes and not be taken from
  // the letters.
  ShowInWidget(std::string(20000, '1'));
  QGuiApplication::clipboard()->setText(QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"));
  QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier);
  memo_.SetText("001 0010 ");
  PendingUpdates::Instance().FlushAll();
  EXPECT_EQ(memo_.document()->defaultTextOption().textDirection(), Qt::LeftToRight);
  EXPECT_EQ(memo_.document()->firstBlock().layout()->textOption().textDirection(), Qt::LeftToRight);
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
  // A single line would leave the loop below nothing to check.
  ASSERT_GT(block.layout()->lineCount(), 1);
  for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
    const QTextLine line = block.layout()->lineAt(i);
    // The last line is left out because it ends with the text, not at a break. For the others the
    // last character is at start + length - 1: a line from 0 with 27 characters ends at index 26,
    // and must end in the space between two groups.
    EXPECT_EQ(block.text()[line.textStart() + line.textLength() - 1], u' ') << "line " << i;
  }
}

// Long paragraphs keep their shaped layout, so that a paint or a caret blink
// does not shape them again; short ones do not need to.
TEST_F(MemoTest, LongParagraphsKeepTheirLayout) {
  const std::string long_line(kCachedParagraphLength, 'x');
  ShowInWidget("kurz\r\n" + long_line);
  EXPECT_FALSE(memo_.document()->findBlockByNumber(0).layout()->cacheEnabled());
  EXPECT_TRUE(memo_.document()->findBlockByNumber(1).layout()->cacheEnabled());
  MoveCursorTo(2);
  QTest::keyClick(&memo_, Qt::Key_Return);  // the line break makes a new paragraph
  QTest::keyClick(&memo_, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&memo_, Qt::Key_Y);
  // Typing into the long paragraph after another one was split must not cost it its kept layout.
  EXPECT_TRUE(memo_.document()->lastBlock().layout()->cacheEnabled());
  QTest::keyClick(&memo_, Qt::Key_Home);
  QTest::keyClick(&memo_, Qt::Key_Backspace);  // joins "rz" and the long line
  EXPECT_EQ(memo_.Text(), "ku\r\nrz" + long_line + "y");
  // The join makes one paragraph out of the short "rz" and the long line; the setting has to
  // follow the new length and not that of "rz".
  EXPECT_TRUE(memo_.document()->lastBlock().layout()->cacheEnabled());
  EXPECT_FALSE(memo_.document()->firstBlock().layout()->cacheEnabled());
}

// What the memo lays out is never what it reports: the text read back, the
// accessible text and a copy of everything are exactly the text that was
// set, line breaks nowhere but where it has them, at the limit and in
// either wrap mode.
TEST_F(MemoTest, TextReadBackEqualsWhatWasSetInEveryWrapMode) {
  const struct {
    const char* name;
    std::string text;
    QTextOption::WrapMode mode;
  } kCases[] = {
      {"prose with line breaks", Repeat("Es war einmal ein Haus. Und dann\r\n", 65534),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"the longest code groups", Repeat("010001 ", 458738),
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"the longest block", std::string(393204, '1'), QTextOption::WrapAnywhere},
      {"a run of letters at the limit", Repeat("abcdefghijklmnopqrstuvwxyz", 65534),
       QTextOption::WrapAnywhere},
  };
  // Laid out by Qt as a whole, as the document is read here; the same for
  // text held line by line is in HeldLinesTest.
  memo_.AllowHeldLines(false);
  memo_.show();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ShowInWidget(c.text);
    QCoreApplication::processEvents();  // laid out and painted
    EXPECT_EQ(memo_.wordWrapMode(), c.mode);
    EXPECT_TRUE(memo_.Text() == c.text);
    EXPECT_TRUE(FromDocumentText(memo_.document()->toRawText()) == c.text);  // as after an edit
    QString plain = ToQString(c.text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&memo_);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->textInterface(), nullptr);
    const int count = accessible->textInterface()->characterCount();
    EXPECT_EQ(count, plain.size());
    EXPECT_TRUE(accessible->textInterface()->text(0, count) == plain);
    memo_.selectAll();
    memo_.copy();
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == plain);
  }
}

// A resize breaks the lines anew; the caret and the selection stay on the
// same characters.
TEST_F(MemoTest, CaretAndSelectionSurviveAResize) {
  const std::string groups = Repeat("010001 00 ", 200000);
  // The caret and the selection are set in the document as Qt lays it out.
  memo_.AllowHeldLines(false);
  memo_.show();
  ShowInWidget(groups);
  QTextCursor selection = memo_.textCursor();
  selection.setPosition(150003);
  selection.setPosition(1007, QTextCursor::KeepAnchor);
  memo_.setTextCursor(selection);
  for (const QSize size : {QSize(411, 97), QSize(173, 240), QSize(300, 120)}) {
    SCOPED_TRACE(size.width());
    memo_.resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo_.textCursor().anchor(), 150003);
    EXPECT_EQ(memo_.textCursor().position(), 1007);
    EXPECT_TRUE(ToWin1252(memo_.textCursor().selectedText()) == groups.substr(1007, 150003 - 1007));
    // The caret stands where its character is drawn.
    QTextCursor at = memo_.textCursor();
    at.clearSelection();
    const QRect caret = memo_.cursorRect(at);
    EXPECT_EQ(memo_.cursorForPosition(caret.center()).position(), 1007);
  }
  QTest::keyClick(&memo_, Qt::Key_Delete);
  EXPECT_TRUE(memo_.Text() == groups.substr(0, 1007) + groups.substr(150003));
}

// A long text with plain breaks is held line by line (memo.h). Two memos of
// the same look, one of which holds every text whole as Qt lays it out, must
// show the same picture, and give the same text, caret and picture after the
// same input: the breaks between the held lines are Qt's own, and whatever
// the user does works on the text as it stands.
class HeldLinesTest : public ::testing::Test {
 protected:
  HeldLinesTest() {
    // A caret that does not blink, so that both pictures show it alike.
    QApplication::setCursorFlashTime(0);
    for (TMemo* memo : {&held_, &whole_}) {
      memo->SetFont(TFont{std::string(kCourierNew), 16, true, false, QColor(Qt::white)});
      memo->SetColor(QColor(0, 128, 0));
      memo->resize(673, 137);
      memo->show();
    }
    whole_.AllowHeldLines(false);
  }
  ~HeldLinesTest() override { QApplication::setCursorFlashTime(flash_time_); }

  void ShowBoth(const std::string& text) {
    held_.SetText(text);
    whole_.SetText(text);
    PendingUpdates::Instance().FlushAll();
  }
  static QImage Picture(TMemo& memo) { return memo.grab().toImage(); }
  // The held memo's paragraphs are the lines Qt breaks the whole text into;
  // the first may hold several (down to where the view stood before).
  void ExpectQtsBreaks() {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(whole_.document()->documentLayout());
    const QTextBlock whole = whole_.document()->firstBlock();
    layout->blockBoundingRect(whole);  // lays the paragraph out
    const int lines = whole.layout()->lineCount();
    const int first_lines = lines - held_.document()->blockCount() + 1;
    ASSERT_GE(first_lines, 1);
    const QTextLine first = whole.layout()->lineAt(first_lines - 1);
    ASSERT_TRUE(held_.document()->firstBlock().text() ==
                whole.text().left(first.textStart() + first.textLength()));
    QTextBlock held = held_.document()->firstBlock().next();
    for (int i = first_lines; i < lines; ++i, held = held.next()) {
      const QTextLine line = whole.layout()->lineAt(i);
      ASSERT_EQ(held.text().toStdString(),
                whole.text().mid(line.textStart(), line.textLength()).toStdString())
          << "line " << i << " after "
          << whole.text().mid(whole.layout()->lineAt(i - 1).textStart(), 80).toStdString();
    }
  }
  // Both memos scrolled to the same line; a line number past the end scrolls
  // to the end.
  void ScrollBoth(int line) {
    for (TMemo* memo : {&held_, &whole_}) memo->verticalScrollBar()->setValue(line);
  }
  void ExpectSamePicture(const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(held_.verticalScrollBar()->maximum(), whole_.verticalScrollBar()->maximum());
    EXPECT_EQ(held_.verticalScrollBar()->value(), whole_.verticalScrollBar()->value());
    EXPECT_TRUE(Picture(held_) == Picture(whole_));
  }

  const int flash_time_ = QApplication::cursorFlashTime();
  TMemo held_{nullptr};
  TMemo whole_{nullptr};
};

std::string Cycle(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text += unit;
  text.resize(length);
  return text;
}

// Texts whose breaks fall in every way a line can end, at widths that put
// the breaks elsewhere each time.
TEST_F(HeldLinesTest, ShowsWhatQtsOwnLayoutShows) {
  std::mt19937 random(20261231);
  // A random text that starts with a letter (a paragraph starting with a
  // space is laid out by Qt).
  const auto random_text = [&random](std::string_view alphabet, std::size_t length) {
    std::string text(length, 'A');
    for (std::size_t i = 1; i < length; ++i) text[i] = alphabet[random() % alphabet.size()];
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"the longest code groups", Cycle("010001 ", 458738)},
      {"code groups of every length", Cycle("001 0010 000 010001 00000 1 ", 100000)},
      {"the longest block", std::string(393204, '1')},
      {"a run of letters at the limit", Cycle("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 65534)},
      {"cleaned text", Cycle("DAS ANGEBOT IST AUF EIN JAHR BE- GRENZT. SPORT: IM POKAL-SPIEL, "
                             "GEWANN DER TABELLEN-#ZWEITE SIEBEN-SIEBEN ",
                             65534)},
      {"words and runs of spaces", random_text("AB  -.,:#", 20000)},
      {"hyphens, digits and spaces", random_text("A-- 1#", 20000)},
      {"runs of spaces across the edge", Cycle(std::string(40, 'W') + std::string(50, ' '), 20000)},
      {"a word as long as a line",
       Cycle(std::string(67, 'X') + " " + std::string(68, 'Y') + " ", 20000)},
      {"spaces at the end", Cycle("WORT ", 20000) + "     "},
  };
  for (const int width : {673, 500, 301}) {
    for (TMemo* memo : {&held_, &whole_}) memo->resize(width, 137);
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
      ShowBoth("");
      ShowBoth(c.text);
      EXPECT_TRUE(held_.HoldsLines());
      EXPECT_FALSE(whole_.HoldsLines());
      ExpectQtsBreaks();
      ExpectSamePicture("written at the top");
      ScrollBoth(whole_.verticalScrollBar()->maximum() / 2);
      EXPECT_FALSE(held_.HoldsLines());
      ExpectSamePicture("scrolled to the middle");
      ScrollBoth(whole_.verticalScrollBar()->maximum());
      ExpectSamePicture("scrolled to the end");
      // Written again while a third of the way down: Qt keeps the line at
      // the top while it replaces the text, which moves it by a fraction.
      ScrollBoth(whole_.verticalScrollBar()->maximum() / 3);
      const std::string shorter = c.text.substr(0, c.text.size() - 1);
      ShowBoth(shorter);
      EXPECT_TRUE(held_.HoldsLines());
      ExpectQtsBreaks();
      ExpectSamePicture("written a third of the way down");
      ScrollBoth(whole_.verticalScrollBar()->maximum() / 4);
      ExpectSamePicture("scrolled up from there");
      EXPECT_TRUE(held_.Text() == shorter);
    }
  }
}

// The lines a memo breaks a plain text into are the lines Qt's layout
// breaks it into, in the memos' font, for many short random texts at
// narrow widths, where every rule of a line's end meets every other.
TEST(MemoLinesAgainstQtTest, EveryPlainTextBreaksAsQtBreaksIt) {
  QFont font = ToQFont(TFont{std::string(kCourierNew), 16, true, false, QColor()});
  font.setStyleStrategy(QFont::PreferNoShaping);
  const double advance = QFontMetricsF(font).horizontalAdvance(QString(100, u'0')) / 100;
  std::mt19937 random(20261231);
  int compared = 0;
  for (const std::string_view alphabet : {"AB  -.,:#", "01 ", "A-- 1#", "AB-.,:#"}) {
    const bool word_wrap = alphabet.find(' ') != std::string_view::npos;
    for (int i = 0; i < 20000; ++i) {
      std::string text(5 + random() % 40, 'A');
      for (std::size_t k = 1; k < text.size(); ++k) text[k] = alphabet[random() % alphabet.size()];
      if (!BreaksPlainly(text, word_wrap)) continue;
      const std::size_t columns = 2 + random() % 12;
      QTextLayout layout(ToQString(text), font);
      QTextOption option;
      option.setWrapMode(word_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::WrapAnywhere);
      layout.setTextOption(option);
      std::vector<ViewLine> qt;
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(advance * static_cast<double>(columns) + advance / 2);
        qt.push_back({static_cast<std::size_t>(line.textStart()),
                      static_cast<std::size_t>(line.textLength())});
      }
      layout.endLayout();
      ASSERT_EQ(MemoLines(text, columns, word_wrap), qt)
          << "\"" << text << "\" at " << columns << " columns";
      ++compared;
    }
  }
  EXPECT_GT(compared, 40000);
}

// Text with other breaks, short text, text with line breaks and text for
// the memo with the focus stays whole.
TEST_F(HeldLinesTest, OnlyLongTextWithPlainBreaksIsHeldLineByLine) {
  const std::string kWhole[] = {
      Cycle("010001 ", kShortestLinedText - 1),
      Cycle("Grüße aus Köln "_win1252, 30000),
      Cycle("WORT/WORT ", 30000),
      Cycle("ZEILE\r\n", 30000),
      Cycle("A\tB ", 30000),
      std::string("   ") + Cycle("WORT ", 30000),
      Cycle("SEITE 1.000 UM 10:30, ", 30000),
      Cycle("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 20000) +
          " B",
  };
  for (const std::string& text : kWhole) {
    ShowBoth(text);
    EXPECT_FALSE(held_.HoldsLines()) << text.substr(0, 20);
    ExpectSamePicture(text.substr(0, 20).c_str());
  }
  // Nor into the memo the user works in: the next key would take it whole.
  ASSERT_TRUE(test_support::ShowActive(held_));
  held_.setFocus();
  ASSERT_TRUE(QTest::qWaitFor([this] { return held_.hasFocus(); }));
  ShowBoth(Cycle("010001 ", 30000));
  EXPECT_FALSE(held_.HoldsLines());
}

// Whatever reaches the memo from the user works on the text as it stands:
// the same input gives the same text, caret, selection and picture.
TEST_F(HeldLinesTest, InputWorksOnTheTextAsItStands) {
  const std::string groups = Cycle("010001 00 1 ", 200000);
  const struct {
    const char* name;
    std::function<void(TMemo&)> input;
  } kInputs[] = {
      {"typing at the start", [](TMemo& m) { QTest::keyClicks(&m, "01"); }},
      {"Ctrl+End and Backspace",
       [](TMemo& m) {
         QTest::keyClick(&m, Qt::Key_End, Qt::ControlModifier);
         QTest::keyClick(&m, Qt::Key_Backspace);
       }},
      {"down, end of the line, a space",
       [](TMemo& m) {
         for (int i = 0; i < 3; ++i) QTest::keyClick(&m, Qt::Key_Down);
         QTest::keyClick(&m, Qt::Key_End);
         QTest::keyClick(&m, Qt::Key_Space);
       }},
      {"a page down and a selection to the line's end",
       [](TMemo& m) {
         QTest::keyClick(&m, Qt::Key_PageDown);
         QTest::keyClick(&m, Qt::Key_End, Qt::ShiftModifier);
         QTest::keyClick(&m, Qt::Key_Delete);
       }},
      {"a click into the third line, scrolled down",
       [](TMemo& m) {
         m.verticalScrollBar()->setValue(1000);
         const QPoint third(m.fontMetrics().horizontalAdvance(u'0') * 20,
                            m.fontMetrics().lineSpacing() * 5 / 2);
         QTest::mouseClick(m.viewport(), Qt::LeftButton, {}, third);
         QTest::keyClick(&m, Qt::Key_1);
       }},
      {"a double click on a group",
       [](TMemo& m) {
         QTest::mouseDClick(m.viewport(), Qt::LeftButton, {}, QPoint(30, 30));
         QTest::keyClick(&m, Qt::Key_X);
       }},
      {"the selection set by the program", [](TMemo& m) { m.SelectText(150003, 7); }},
  };
  for (const auto& c : kInputs) {
    SCOPED_TRACE(c.name);
    ShowBoth(groups);
    ASSERT_TRUE(held_.HoldsLines());
    QImage pictures[2];
    for (TMemo* memo : {&held_, &whole_}) {
      ASSERT_TRUE(test_support::ShowActive(*memo));
      // Under Wine a window made active again may not get its focus back
      // by itself.
      memo->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([memo] { return memo->hasFocus(); }));
      c.input(*memo);
      pictures[memo == &whole_] = Picture(*memo);
    }
    EXPECT_FALSE(held_.HoldsLines());
    EXPECT_TRUE(held_.Text() == whole_.Text());
    EXPECT_EQ(held_.textCursor().anchor(), whole_.textCursor().anchor());
    EXPECT_EQ(held_.textCursor().position(), whole_.textCursor().position());
    EXPECT_EQ(held_.verticalScrollBar()->value(), whole_.verticalScrollBar()->value());
    EXPECT_TRUE(pictures[0] == pictures[1]);
  }
}

// A copy, a resize and the accessible text give the text itself: when an
// accessibility client appears, the memo takes its text whole.
TEST_F(HeldLinesTest, CopyAccessibleTextAndResizeGiveTheText) {
  const std::string block(393204, '1');
  ShowBoth(block);
  ASSERT_TRUE(held_.HoldsLines());
  held_.selectAll();
  held_.copy();
  EXPECT_TRUE(QGuiApplication::clipboard()->text() == ToQString(block));
  whole_.selectAll();

  held_.resize(500, 137);
  whole_.resize(500, 137);
  EXPECT_FALSE(held_.HoldsLines());
  ExpectSamePicture("after a resize, all selected");

  ShowBoth(Cycle("010001 ", 300000));
  ASSERT_TRUE(held_.HoldsLines());
  QAccessible::setActive(true);
  EXPECT_FALSE(held_.HoldsLines());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&held_);
  ASSERT_NE(accessible, nullptr);
  const int count = accessible->textInterface()->characterCount();
  EXPECT_EQ(count, 300000);
  EXPECT_TRUE(accessible->textInterface()->text(0, count) == ToQString(Cycle("010001 ", 300000)));
  ExpectSamePicture("with a client");
}

TEST_F(MemoTest, ContextMenuIsGerman) {
  // The caller owns the menu Qt creates here, hence the unique_ptr.
  const std::unique_ptr<QMenu> menu(memo_.createStandardContextMenu());
  QStringList texts;
  // Qt puts the shortcut behind a tab in the entry's text; only the label before it is compared.
  for (const QAction* action : menu->actions()) texts << action->text().section(u'\t', 0, 0);
  EXPECT_TRUE(texts.contains("&Kopieren")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Einf&ügen"))) << texts.join('|').toStdString();
}

// The program's own entries come below Qt's standard ones, which stay as
// they are; OnContextPopup decides their state just before the menu opens,
// and a failing one keeps the menu shut.
TEST_F(MemoTest, ProgramsEntriesFollowTheStandardMenu) {
  TMenuItem& item = memo_.AddMenuItem("Schritte ...");
  item.SetShortCut(QKeySequence(Qt::Key_F7));
  int clicks = 0;
  item.OnClick = [&clicks] { ++clicks; };
  // Taken after the program's entry was added: the menu Qt creates still holds the standard
  // entries alone, which makes it the reference for the menu that opens.
  QStringList standard;
  {
    const std::unique_ptr<QMenu> menu(memo_.createStandardContextMenu());
    for (const QAction* action : menu->actions()) standard << action->text();
  }
  ASSERT_TRUE(test_support::ShowActive(memo_));

  const struct {
    const char* name;
    bool enabled;
    bool fails;
  } kStages[] = {{"disabled", false, false}, {"enabled", true, false}, {"failing", true, true}};
  for (const auto& stage : kStages) {
    SCOPED_TRACE(stage.name);
    // Holds the loop's stage by reference, so it may run only during its own round.
    memo_.OnContextPopup = [&] {
      if (stage.fails) throw Failure("Kein Menü."_win1252);
      item.SetEnabled(stage.enabled);
    };
    const int clicks_before = clicks;
    // Set up before the request is sent, since the message box of the failing stage opens while
    // the event is being handled and needs an answer.
    auto seen = test_support::AnswerNextMessageBox();
    const QPoint at(20, 20);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, memo_.viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo_.viewport(), &request);
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (stage.fails) {
      EXPECT_EQ(menu, nullptr);
      EXPECT_TRUE(seen->shown);
      continue;
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), &memo_);
    const QList<QAction*> actions = menu->actions();
    // Two more than the standard ones: a separator at index standard.size() and the program's
    // entry behind it.
    ASSERT_EQ(actions.size(), standard.size() + 2);
    QStringList texts;
    for (qsizetype i = 0; i < standard.size(); ++i) texts << actions[i]->text();
    EXPECT_EQ(texts, standard);
    EXPECT_TRUE(actions[standard.size()]->isSeparator());
    QAction* own = actions.back();
    EXPECT_EQ(own->text(), "Schritte ...");
    EXPECT_EQ(own->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(own->isEnabled(), stage.enabled);
    // QAction::trigger() does nothing on a disabled action, so the click count stays the same in
    // the first stage.
    own->trigger();
    EXPECT_EQ(clicks - clicks_before, stage.enabled ? 1 : 0);
    // The popup must be gone before the next round, or activePopupWidget() would find this one in
    // the failing stage.
    menu->close();
    QCoreApplication::processEvents();
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A paste bounded by the memo's paste limit, through every way a user
// pastes: the memo takes the text as it stands or stays exactly as it was.
class MemoPasteTest : public ::testing::Test {
 protected:
  enum class PasteBy { kCtrlV, kShiftInsert, kContextMenu, kDrop };

  MemoPasteTest() {
    memo_.resize(300, 120);
    memo_.OnPasteTooLong = [this] { ++declined_; };
  }

  void Show(std::string_view text) {
    memo_.SetText(text);
    PendingUpdates::Instance().FlushAll();
  }
  // Selects from anchor to position; equal values give a bare caret.
  void Select(int anchor, int position) {
    QTextCursor cursor = memo_.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo_.setTextCursor(cursor);
  }
  void Paste(const QString& text, PasteBy by) {
    // A drop brings its own data and leaves the clipboard alone. Both events are sent
    // synchronously, so the data may live on the stack.
    if (by == PasteBy::kDrop) {
      QMimeData dropped;
      dropped.setText(text);
      // Qt delivers a drop only where the drag entered.
      QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(memo_.viewport(), &enter);
      QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(memo_.viewport(), &drop);
      return;
    }
    QGuiApplication::clipboard()->setText(text);
    switch (by) {
      case PasteBy::kCtrlV: QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier); break;
      case PasteBy::kShiftInsert: QTest::keyClick(&memo_, Qt::Key_Insert, Qt::ShiftModifier); break;
      // Only the context menu gets here, as a drop has returned above. The entry is found by the
      // start of its text because a shortcut may follow the label.
      default: {
        const std::unique_ptr<QMenu> menu(memo_.createStandardContextMenu());
        for (QAction* action : menu->actions()) {
          if (action->text().startsWith(QStringLiteral("Einf&ügen"))) action->trigger();
        }
      }
    }
  }

  // Everything of the memo a paste could change.
  struct State {
    std::string text;
    int position;
    int anchor;
    int undo_steps;
    // A paste that was carried out and then undone would give the same text but leave a redo step
    // behind.
    int redo_steps;
    bool modified;
    QTextOption::WrapMode mode;
    bool operator==(const State&) const = default;
  };
  State Snapshot() const {
    return {memo_.Text(),
            memo_.textCursor().position(),
            memo_.textCursor().anchor(),
            memo_.document()->availableUndoSteps(),
            memo_.document()->availableRedoSteps(),
            memo_.document()->isModified(),
            memo_.wordWrapMode()};
  }

  TMemo memo_{nullptr};
  int declined_ = 0;
};

TEST_F(MemoPasteTest, PasteIsTakenUpToTheLimitAndDeclinedBeyond) {
  const struct {
    const char* name;
    std::string before;
    int anchor;  // the selection the paste replaces
    int position;
    QString pasted;
    // Bounds the text that would result, in Windows-1252 bytes with a line break as two. Replacing
    // four of "abcdef" by "wxyz" gives 6 - 4 + 4 = 6 and fits a limit of 6; "vwxyz" gives 7 and is
    // declined whole, not cut.
    std::size_t limit;
    std::optional<std::string> after;  // nothing: declined
  } kCases[] = {
      {"fills up to the limit", "abc", 3, 3, "de", 5, "abcde"},
      {"one past the limit", "abc", 3, 3, "def", 5, std::nullopt},
      {"a line break counts two (CR LF)", "", 0, 0, "ab\ncd", 6, "ab\r\ncd"},
      {"a line break past the limit", "", 0, 0, "ab\ncd", 5, std::nullopt},
      {"CR LF is one line break", "", 0, 0, "ab\r\ncd", 6, "ab\r\ncd"},
      {"a replaced selection makes room", "abcdef", 2, 6, "wxyz", 6, "abwxyz"},
      {"a replaced selection not room enough", "abcdef", 2, 6, "vwxyz", 6, std::nullopt},
      {"a shorter text over the limit is taken", "abcdefghij", 0, 8, "xy", 5, "xyij"},
      {"a longer text over the limit is not", "abcdefghij", 10, 10, "k", 5, std::nullopt},
      {"a composed umlaut counts one", "", 0, 0, QString::fromUtf16(u"a\u0308"), 1, "ä"_win1252},
      {"an emoji counts one", "", 0, 0, QString::fromUtf16(u"\U0001F600"), 1, "?"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    memo_.SetPasteLimit(c.limit);
    Show(c.before);
    Select(c.anchor, c.position);
    // Taken after the selection is set, so that a declined paste must also leave anchor and caret
    // in place.
    const State before = Snapshot();
    declined_ = 0;
    Paste(c.pasted, PasteBy::kCtrlV);
    QCoreApplication::processEvents();
    if (c.after) {
      EXPECT_EQ(memo_.Text(), *c.after);
      EXPECT_EQ(declined_, 0);
    } else {
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(declined_, 1);
    }
  }
}

TEST_F(MemoPasteTest, DeclinedPasteLeavesMemoAndClipboardAsTheyWere) {
  for (PasteBy by :
       {PasteBy::kCtrlV, PasteBy::kShiftInsert, PasteBy::kContextMenu, PasteBy::kDrop}) {
    SCOPED_TRACE(static_cast<int>(by));
    memo_.SetPasteLimit(20);
    Show("Ein Text, der bleibt");
    // The 20 characters shown fill the limit and the typed one makes 21, so the memo is already
    // past it before the paste.
    QTest::keyClicks(&memo_, "!");  // an undo step of the user's own
    Select(4, 8);
    const State before = Snapshot();
    declined_ = 0;
    const QString too_long(1000000, u'x');
    Paste(too_long, by);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(declined_, 0) << "the handler runs only once the event loop is back";
    QCoreApplication::processEvents();
    EXPECT_EQ(declined_, 1);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(memo_.toPlainText(), "!Ein Text, der bleibt");
    if (by != PasteBy::kDrop) {
      // The same data object must still be there: the decline may not set the clipboard anew, even
      // with equal text.
      EXPECT_EQ(QGuiApplication::clipboard()->mimeData(), clipboard);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), too_long);
    }
  }
}

TEST_F(MemoPasteTest, EveryPathTakesAPasteWithinTheLimit) {
  for (PasteBy by :
       {PasteBy::kCtrlV, PasteBy::kShiftInsert, PasteBy::kContextMenu, PasteBy::kDrop}) {
    SCOPED_TRACE(static_cast<int>(by));
    // "Wörter", CR LF and "neu" make 6 + 2 + 3 = 11, within the limit of 12.
    memo_.SetPasteLimit(12);
    Show("");
    declined_ = 0;
    Paste(QStringLiteral("Wörter\nneu"), by);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo_.Text(), "Wörter\r\nneu"_win1252);
    EXPECT_EQ(declined_, 0);
    EXPECT_TRUE(memo_.document()->isUndoAvailable());
  }
}

// The limit bounds pastes only: the program's own writes and typing go on.
TEST_F(MemoPasteTest, ProgramWritesAndTypingAreNotBounded) {
  memo_.SetPasteLimit(3);
  Show("abcdef");
  QTest::keyClick(&memo_, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(&memo_, "gh");
  EXPECT_EQ(memo_.Text(), "abcdefgh");
  EXPECT_EQ(declined_, 0);
}

}  // namespace
}  // namespace platform
