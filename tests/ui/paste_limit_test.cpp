// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Pastes into the window's memos at and beyond their bounds: the input memo
// takes no more than the clean command accepts, the output memo no more than
// the longest code string. A paste beyond is declined at once with the
// "Achtung" box, and the window and the clipboard stay as they were.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <string>

#include "platform/text/win1252_literal.h"
#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

using platform::operator""_win1252;

const std::string kInputTooLong =
    "Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute!"_win1252;
const std::string kOutputTooLong =
    "Der eingefügte Text ist zu lang: das Ausgabefeld fasst höchstens 458738 Zeichen!"_win1252;

class PasteLimitTest : public FormTest {
 protected:
  // Selects everything in `memo` and pastes `text` over it with Ctrl+V;
  // answers the box if one opens.
  std::optional<BoxSeen> PasteOverAll(platform::TMemo* memo, const QString& text) {
    Flush();
    QGuiApplication::clipboard()->setText(text);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // The box comes from a queued call: answer after it.
    const auto box = test_support::AnswerNextMessageBox();
    QCoreApplication::processEvents();
    return AsWin1252(*box);
  }
};

TEST_F(PasteLimitTest, EachMemoTakesUpToItsBoundAndDeclinesBeyond) {
  const struct {
    const char* name;
    platform::TMemo* TForm1::*memo;
    int length;
    std::optional<std::string> box;
  } kCases[] = {
      {"input at the cleaning limit", &TForm1::Memo1, 65534, std::nullopt},
      {"input one longer", &TForm1::Memo1, 65535, kInputTooLong},
      {"input of a million", &TForm1::Memo1, 1000000, kInputTooLong},
      {"output at the longest code string", &TForm1::Memo2, 458738, std::nullopt},
      {"output one longer", &TForm1::Memo2, 458739, kOutputTooLong},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    platform::TMemo* memo = form_.get()->*c.memo;
    memo->SetText("Bisheriger Text");
    const VisibleState before = ReadVisibleState(*form_);
    const QString pasted(c.length, u'x');

    const std::optional<BoxSeen> box = PasteOverAll(memo, pasted);
    ASSERT_EQ(box.has_value(), c.box.has_value());
    if (c.box) {
      EXPECT_EQ(box->Title, "Achtung");
      EXPECT_EQ(box->Text, *c.box);
      EXPECT_EQ(box->ButtonCount, 1);
      EXPECT_EQ(ReadVisibleState(*form_), before);
      EXPECT_EQ(memo->textCursor().selectedText(), "Bisheriger Text");
      EXPECT_EQ(QGuiApplication::clipboard()->text(), pasted);
    } else {
      EXPECT_EQ(memo->Text(), std::string(static_cast<std::size_t>(c.length), 'x'));
    }
  }
}

// The bound counts what the program reads: a line break is CR LF.
TEST_F(PasteLimitTest, InputBoundCountsLineBreaksAsTwoCharacters) {
  const QString lines = QString("abc\n").repeated(13106);  // 65,530 as read
  EXPECT_FALSE(PasteOverAll(form_->Memo1, lines + "ab\n").has_value());
  EXPECT_EQ(form_->Memo1->Text().size(), 65534u);
  const std::optional<BoxSeen> box = PasteOverAll(form_->Memo1, lines + "abc\n");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->Text, kInputTooLong);
}

}  // namespace
}  // namespace ui::testing
