// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths through the commands that only an unusual order of presses or an
// unusual input reaches: text typed into the output memo before a generate,
// an empty clean that keeps the clean command on, refused inputs between a
// clean and a generate, a stay-on-top window while the "Achtung" box is
// open, and line separators pasted into a memo. Each is checked as the
// window shows it, so that no ordering of the random sequences is needed to
// reach it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {
namespace {

// The codes of «A», «B» and «C», each followed by its space.
constexpr const char* kCodesOfAB = "00000 000010 ";
constexpr const char* kCodesOfABC = "00000 000010 00110 ";

std::size_t GroupCount(const std::string& code_string) {
  return static_cast<std::size_t>(std::count(code_string.begin(), code_string.end(), ' '));
}

class CommandPathsTest : public FormTest {
 protected:
  // Inserts `text` at the end of the output memo, as a paste or typing does.
  void TypeIntoOutput(const QString& text) {
    Flush();
    form_->Memo2->moveCursor(QTextCursor::End);
    form_->Memo2->insertPlainText(text);
  }

  // «ab» cleaned and generated, then a reset, an empty clean and a generate
  // that encodes nothing: the cleaned text is «AB», and the clean command
  // and the layout switch are both on ("Generated (clean on)").
  void CleanAbThenTurnCleanAndSwitchOn() {
    SetInput("ab");
    ASSERT_FALSE(Clean().has_value());
    Press(form_->BitBtn2);
    Press(form_->BitBtn6);
    SetInput("");
    ASSERT_TRUE(Clean().has_value());
    Press(form_->BitBtn2);
    ASSERT_TRUE(form_->BitBtn4->Enabled());
    ASSERT_TRUE(form_->BitBtn5->Enabled());
    ASSERT_EQ(state_.CleanedText, "AB");
  }

  // A second empty clean, «x» typed into the emptied output memo, a layout
  // switch that makes its length the count to encode, and a generate: the
  // code string holds the code of «A» and the clean command is still on.
  // Then «e» is cleaned, with no reset since that generate.
  void GenerateFromTypedTextThenCleanAgain() {
    ASSERT_NO_FATAL_FAILURE(CleanAbThenTurnCleanAndSwitchOn());
    SetInput("");
    ASSERT_TRUE(Clean().has_value());
    TypeIntoOutput("x");
    Press(form_->BitBtn5);
    ASSERT_EQ(state_.CurrentLength, 1u);
    Press(form_->BitBtn2);
    ASSERT_EQ(form_->Memo2->Text(), "00000 ");
    ASSERT_TRUE(form_->BitBtn4->Enabled());
    SetInput("e");
    ASSERT_FALSE(Clean().has_value());
  }
};

// The clean command empties the code string itself; the reset before a
// clean empties it too, but on this path no reset comes between the
// generate and the next clean.
TEST_F(CommandPathsTest, CleanWithoutAResetBeforeStartsANewCodeString) {
  ASSERT_NO_FATAL_FAILURE(GenerateFromTypedTextThenCleanAgain());
  EXPECT_EQ(form_->Memo2->Text(), "");

  // The next generate shows only the codes of the new text, and its bits.
  const std::optional<BoxSeen> box = PressAnswering(form_->BitBtn2);
  EXPECT_FALSE(box.has_value()) << box->Text;
  EXPECT_EQ(form_->Memo2->Text(), "001 ");
  EXPECT_EQ(form_->Edit2->Text(), "3");
  EXPECT_EQ(form_->StatusBar1->PanelText(3), "3");
}

TEST_F(CommandPathsTest, LayoutSwitchAfterACleanShowsNoEarlierCodes) {
  ASSERT_NO_FATAL_FAILURE(GenerateFromTypedTextThenCleanAgain());
  ASSERT_EQ(form_->BitBtn5->Caption(), coding::kBlockCaption);
  Press(form_->BitBtn5);  // back to the groups, of an empty code string
  EXPECT_EQ(form_->Memo2->Text(), "");
}

// Whatever the user typed into the output memo after the clean emptied it
// gives way to the codes at the first position; it never stays beside them.
TEST_F(CommandPathsTest, GenerateReplacesTextTypedIntoTheOutputMemo) {
  const struct {
    const char* name;
    QString typed;
  } kCases[] = {
      {"shorter than the codes", "x"},
      {"longer than the codes", QString(40, u'1')},
      {"the codes' beginning", "00000 0"},
      {"lines", "eins\nzwei\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Press(form_->BitBtn6);
    SetInput("abc");
    ASSERT_FALSE(Clean().has_value());
    TypeIntoOutput(c.typed);
    Press(form_->BitBtn2);
    EXPECT_EQ(form_->Memo2->Text(), kCodesOfABC);
    EXPECT_EQ(form_->Edit2->Text(), "16");
    Flush();
    EXPECT_EQ(form_->Memo2->toPlainText().toStdString(), kCodesOfABC);
  }
}

// A refused input leaves the cleaned text as the last clean left it, so a
// generate after it (here of as many characters as the user typed into the
// output memo) still encodes that text.
TEST_F(CommandPathsTest, RefusedInputKeepsTheCleanedText) {
  const struct {
    const char* name;
    std::string input;
  } kCases[] = {
      {"empty", ""},
      {"too long", std::string(65535, 'Q')},
      {"grows past the limit", std::string(11000, '7')},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Press(form_->BitBtn6);
    ASSERT_NO_FATAL_FAILURE(CleanAbThenTurnCleanAndSwitchOn());
    SetInput(c.input);
    ASSERT_TRUE(Clean().has_value());
    EXPECT_TRUE(state_.CleanedText == "AB")
        << "the cleaned text has " << state_.CleanedText.size() << " characters";

    TypeIntoOutput("xyz");
    Press(form_->BitBtn5);
    ASSERT_EQ(state_.CurrentLength, 3u);
    Press(form_->BitBtn2);
    EXPECT_EQ(form_->Memo2->Text(), kCodesOfAB);
    EXPECT_EQ(form_->Edit2->Text(), "11");
  }
}

// The application's own stay-on-top windows step out of the top-most band
// while the "Achtung" box is open, so that none covers it, and return after.
TEST_F(CommandPathsTest, AttentionBoxIsNotCoveredByAStayOnTopWindow) {
  const struct {
    const char* name;
    std::string input;
  } kCases[] = {
      {"empty input", ""},
      {"too long input", std::string(65535, 'x')},
  };
  QWidget tool;
  tool.setWindowTitle("Werkzeug");
  tool.setWindowFlag(Qt::WindowStaysOnTopHint);
  tool.show();
  const auto on_top = [&tool] { return tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Press(form_->BitBtn6);
    SetInput(c.input);
    bool on_top_while_open = true;
    bool visible_while_open = false;
    const auto seen = test_support::AnswerNextMessageBox([&] {
      on_top_while_open = on_top();
      visible_while_open = tool.isVisible();
    });
    Press(form_->BitBtn4);
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "Achtung");
    EXPECT_FALSE(on_top_while_open);
    EXPECT_TRUE(visible_while_open);
    EXPECT_TRUE(on_top());
    EXPECT_TRUE(tool.isVisible());
  }
}

// A pasted line separator (U+2028) is a line break like a paragraph break:
// two characters, CR LF, in the memo's text. The output memo's length
// decides how much a generate after a layout switch encodes.
TEST_F(CommandPathsTest, LineSeparatorInAMemoCountsAsALineBreak) {
  const struct {
    const char* name;
    QString typed;
    std::size_t length;
  } kCases[] = {
      {"line separator", QString::fromUtf16(u"x\u2028"), 3},
      {"two line separators", QString::fromUtf16(u"\u2028\u2028"), 4},
      {"line separator and paragraph break", QString::fromUtf16(u"\u2028x\n"), 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Empty clean and generate turn the switch on; the clean of «abcdefgh»
    // empties the output memo and keeps it on.
    Press(form_->BitBtn6);
    SetInput("");
    ASSERT_TRUE(Clean().has_value());
    Press(form_->BitBtn2);
    SetInput("abcdefgh");
    ASSERT_FALSE(Clean().has_value());

    TypeIntoOutput(c.typed);
    EXPECT_EQ(form_->Memo2->Text().size(), c.length);
    Press(form_->BitBtn5);
    EXPECT_EQ(state_.CurrentLength, c.length);
    Press(form_->BitBtn2);
    EXPECT_EQ(GroupCount(form_->Memo2->Text()), c.length);
  }
  // In the input memo it counts the same towards the lengths that the
  // cleaning shows at its steps: «ab», CR LF, «cd».
  Press(form_->BitBtn6);
  Flush();
  form_->Memo1->setPlainText(QString::fromUtf16(u"ab\u2028cd"));
  EXPECT_EQ(form_->Memo1->Text(), "ab\r\ncd");
  QSignalSpy lengths(form_->Edit1, &platform::TEdit::Changed);
  ASSERT_FALSE(Clean().has_value());
  std::vector<QString> shown;
  for (const QList<QVariant>& signal : lengths) shown.push_back(signal.at(0).toString());
  EXPECT_EQ(shown, (std::vector<QString>{"6", "5", "4"}));
  EXPECT_EQ(form_->Memo1->Text(), "ABCD");
}

}  // namespace
}  // namespace ui::testing
