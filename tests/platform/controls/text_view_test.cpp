// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only text view: the lines it shows (its own, fitted to its
// width), what a change costs the document, the mark in its two forms and
// that it is kept in view, and the signs of characters without a width.
#include "platform/controls/text_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <string>

#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

const QColor kMarkColor(255, 255, 0);
const QColor kBase(0, 0, 128);

class TextViewTest : public ::testing::Test {
 protected:
  TextViewTest() {
    view_.SetFont({"Courier New", 16, true, false, QColor(255, 255, 0)});
    view_.SetColor(kBase);
    view_.resize(300, 160);
    view_.show();
  }
  void Show(std::string_view text) {
    view_.SetText(text);
    PendingUpdates::Instance().FlushAll();
  }
  std::vector<QString> Blocks() const {
    std::vector<QString> blocks;
    for (QTextBlock block = view_.document()->begin(); block.isValid(); block = block.next()) {
      blocks.push_back(block.text());
    }
    return blocks;
  }
  // The characters one line takes at the view's width.
  int Columns() const {
    return static_cast<int>(
        (view_.viewport()->width() - 2 * view_.document()->documentMargin() - view_.cursorWidth()) /
        (QFontMetricsF(view_.font()).horizontalAdvance(QString(100, u'0')) / 100));
  }
  static std::string Words(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "Wort" + std::to_string(i % 10) + ' ';
    return text;
  }

  TTextView view_{nullptr};
};

TEST_F(TextViewTest, ShowsTheTextInLinesThatFitItsWidth) {
  const std::string text = Words(60) + "\r\nzweiter Absatz\r\n\r\nEnde";
  Show(text);
  EXPECT_EQ(view_.Text(), text);
  const std::vector<QString> blocks = Blocks();
  ASSERT_GT(blocks.size(), 6U);
  QString joined;
  for (const QString& block : blocks) {
    EXPECT_LE(block.trimmed().size(), Columns()) << block.toStdString();
    joined += block;
  }
  EXPECT_EQ(joined, ToQString(Words(60) + "zweiter AbsatzEnde"));
  EXPECT_EQ(blocks[blocks.size() - 2], "");
  EXPECT_EQ(view_.horizontalScrollBar()->maximum(), 0)
      << "nothing wider than the view: " << view_.viewport()->width() << " px, " << Columns()
      << " columns of " << QFontInfo(view_.font()).family().toStdString();

  view_.resize(200, 160);  // narrower: more lines
  PendingUpdates::Instance().FlushAll();
  EXPECT_GT(Blocks().size(), blocks.size());
  EXPECT_EQ(view_.horizontalScrollBar()->maximum(), 0)
      << "viewport " << view_.viewport()->width() << " px, " << Columns() << " columns";
}

// A change near the end of a long paragraph touches the document near the
// end only, instead of setting the whole text again.
TEST_F(TextViewTest, AChangeTouchesTheDocumentOnlyWhereItChanges) {
  std::string text = Words(5000);
  Show(text);
  QSignalSpy changes(view_.document(), &QTextDocument::contentsChange);
  text.replace(text.size() - 7, 1, "XYZ");
  Show(text);
  ASSERT_EQ(changes.size(), 1);
  const int position = changes[0][0].toInt();
  const int removed = changes[0][1].toInt();
  const int added = changes[0][2].toInt();
  EXPECT_GT(position, view_.document()->characterCount() - 3 * Columns());
  EXPECT_LT(removed + added, 6 * Columns());
  EXPECT_EQ(view_.document()->toPlainText().remove(u'\n'), ToQString(text));
}

TEST_F(TextViewTest, CharactersWithoutAWidthShowAsASign) {
  Show(
      "a\tb\x01"
      "c\xAD"
      "d\x7F"
      "e\x81"
      "f\xA0g");
  EXPECT_EQ(Blocks(), std::vector<QString>{QStringLiteral("a»b·c-d·e·f\u00A0g")});
}

TEST_F(TextViewTest, MarksTheCharactersInReverseColours) {
  Show("ZWEIWOErter");
  view_.SetMark(4, 2, kMarkColor);
  PendingUpdates::Instance().FlushAll();
  const QList<QTextEdit::ExtraSelection> marks = view_.extraSelections();
  ASSERT_EQ(marks.size(), 1);
  EXPECT_EQ(marks[0].cursor.selectedText(), "WO");
  EXPECT_EQ(marks[0].format.background().color(), kMarkColor);
  EXPECT_EQ(marks[0].format.foreground().color(), kBase);

  view_.ClearMark();
  PendingUpdates::Instance().FlushAll();
  EXPECT_TRUE(view_.extraSelections().isEmpty());
}

// A mark of no characters (where a character was removed) is a bar before
// the character that now stands there.
TEST_F(TextViewTest, AMarkOfNoCharactersIsABarBeforeTheCharacter) {
  Show("ABCDEFGH");
  view_.SetMark(3, 0, kMarkColor);
  PendingUpdates::Instance().FlushAll();
  EXPECT_TRUE(view_.extraSelections().isEmpty());
  QTextCursor place(view_.document());
  place.setPosition(3);
  const QRect rect = view_.cursorRect(place);
  const QImage image = view_.viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(rect.left(), rect.center().y()), kMarkColor);
  place.setPosition(1);
  EXPECT_NE(image.pixelColor(view_.cursorRect(place).left(), rect.center().y()), kMarkColor);
}

TEST_F(TextViewTest, KeepsTheMarkInView) {
  const std::string text = Words(3000);
  Show(text);
  for (const std::size_t at : {text.size() - 10, text.size() / 2, std::size_t{3}}) {
    SCOPED_TRACE(at);
    view_.SetMark(at, 4, kMarkColor);
    PendingUpdates::Instance().FlushAll();
    const QTextCursor mark = view_.extraSelections().at(0).cursor;
    const QRect shown = view_.cursorRect(mark);
    EXPECT_TRUE(view_.viewport()->rect().contains(shown)) << shown.y();
  }
  view_.SetMark(text.size() - 10, 4, kMarkColor);
  view_.ClearMark();  // no mark: the text's beginning
  PendingUpdates::Instance().FlushAll();
  EXPECT_EQ(view_.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace platform
