// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs that a user can put into the memos but that an 8-bit program
// handles with care: NUL characters, lone CR and LF, tabs, characters that
// Windows-1252 lacks, the code page's five unused bytes, lengths at the
// limit, and text typed into the output memo. They arrive through the Qt
// widget, as typing or pasting delivers them. Each gives the German message
// or its cleaned text, and the user's text stays where the window keeps it.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <optional>
#include <string>

#include "platform/text/win1252_literal.h"
#include "tests/reference/cleaning.h"
#include "tests/reference/codes.h"
#include "tests/support/memo_shown.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

using namespace std::string_literals;

const std::string kTooLong =
    "Der Eingabetext ist zu lang: höchstens 65534 Zeichen, auch nach dem Ausschreiben der Ziffern und Umlaute!"_win1252;
const std::string kEmpty = "Die Eingabeseite darf nicht leer sein!";

QString Repeat(const QString& text, int times) { return text.repeated(times); }

class BadInputTest : public FormTest {
 protected:
  // What a paste leaves in the widget; the event loop has shown the last
  // program write before the user can act.
  void Paste(QPlainTextEdit* memo, const QString& text) {
    Flush();
    memo->setPlainText(text);
  }
  void PasteAtEnd(QPlainTextEdit* memo, const QString& text) {
    Flush();
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(text);
  }
  // Leaves the window in "After reset" with «ab» counted, so that a display
  // that is not written keeps a number of its own.
  void StartAfterAClean() {
    SetInput("ab");
    ASSERT_FALSE(Clean().has_value());
    Press(form_->BitBtn2);
    Press(form_->BitBtn6);
  }
};

// Texts as a paste puts them into the input memo: what the program reads
// back, and the message or the cleaned text that follows.
TEST_F(BadInputTest, PastedInputIsReadAsWindows1252AndCleanedOrRefused) {
  struct Case {
    const char* name;
    QString pasted;
    std::string read_back;           // Memo1's text before the clean
    std::optional<std::string> box;  // the message, when refused
    std::string cleaned;             // when not refused
  };
  const Case cases[] = {
      {"NUL characters are ordinary characters", QString("a") + QChar(0) + "b" + QChar(0),
       "a\0b\0"s, std::nullopt, "AB"},
      {"only NUL characters is not empty", QString(2, QChar(0)), "\0\0"s, std::nullopt, ""},
      {"a lone CR reads as a line break", "ab\rcd", "ab\r\ncd", std::nullopt, "ABCD"},
      {"a lone LF reads as a line break", "ab\ncd", "ab\r\ncd", std::nullopt, "ABCD"},
      {"only a lone CR is not empty", "\r", "\r\n", std::nullopt, ""},
      {"tabs are removed", "a\tb\t\t7", "a\tb\t\t7", std::nullopt, "ABSIEBEN"},
      {"Chinese reads as one '?' each", QString::fromUtf16(u"\u4E2D\u6587 ok"), "?? ok",
       std::nullopt, " OK"},
      {"an emoji reads as one '?', a skin tone as another",
       QString::fromUtf16(u"\U0001F600a\U0001F44D\U0001F3FD"), "?a??", std::nullopt, "A"},
      // A decomposed é and ä (letter + combining mark) read as the one
      // character each, so the ä is written out like a typed one.
      {"combining accents compose with their letters", QString::fromUtf16(u"e\u0301a\u0308"),
       "éä"_win1252, std::nullopt, "AE"},
      {"a combining mark without a composed form reads as '?'", QString::fromUtf16(u"1\u0301"),
       "1?", std::nullopt, "EINS"},
      {"the five unused bytes are removed", QString::fromUtf16(u"\u0081x\u008D\u008F\u0090\u009Dy"),
       "\x81x\x8D\x8F\x90\x9Dy", std::nullopt, "XY"},
      {"65534 characters", Repeat("x", 65534), std::string(65534, 'x'), std::nullopt,
       std::string(65534, 'X')},
      {"65535 characters", Repeat("x", 65535), std::string(65535, 'x'), kTooLong, ""},
      {"65536 characters are too long, not empty", Repeat("x", 65536), std::string(65536, 'x'),
       kTooLong, ""},
      // A line break is one character in the widget but two (CR LF) in the
      // program's text, which is what the limit counts.
      {"65534 with line breaks counted as CR LF", Repeat("a\n", 21844) + "aa",
       [] {
         std::string s;
         for (int i = 0; i < 21844; ++i) s += "a\r\n";
         return s + "aa";
       }(),
       std::nullopt, std::string(21846, 'A')},
      {"65536 with line breaks counted as CR LF", Repeat("a\n", 21845) + "a",
       [] {
         std::string s;
         for (int i = 0; i < 21845; ++i) s += "a\r\n";
         return s + "a";
       }(),
       kTooLong, ""},
      {"11000 digits grow past the limit", Repeat("7", 11000), std::string(11000, '7'), kTooLong,
       ""},
  };
  StartAfterAClean();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paste(form_->Memo1, c.pasted);
    ASSERT_EQ(form_->Memo1->Text(), c.read_back);
    const std::string edit1_before = form_->Edit1->Text();
    const std::string cleaned_before = state_.CleanedText;

    const std::optional<BoxSeen> box = Clean();
    ASSERT_EQ(box.has_value(), c.box.has_value());
    if (c.box) {
      EXPECT_EQ(box->Title, "Achtung");
      EXPECT_EQ(box->Text, *c.box);
      // The user's text stays, in the program and on the screen.
      EXPECT_EQ(form_->Memo1->Text(), c.read_back);
      Flush();
      EXPECT_EQ(form_->Memo1->toPlainText(), c.pasted);
      EXPECT_EQ(form_->Edit1->Text(), edit1_before);
      EXPECT_EQ(state_.CleanedText, cleaned_before);
      EXPECT_EQ(state_.CurrentLength, 0u);
      EXPECT_TRUE(form_->BitBtn4->Enabled());
    } else {
      EXPECT_EQ(form_->Memo1->Text(), c.cleaned);
      EXPECT_EQ(state_.CleanedText, c.cleaned);
      EXPECT_EQ(form_->Edit1->Text(), std::to_string(c.cleaned.size()));
      EXPECT_EQ(form_->StatusBar1->PanelText(1), std::to_string(c.cleaned.size()));
      EXPECT_FALSE(form_->BitBtn4->Enabled());
    }
    Press(form_->BitBtn2);  // zeroes the counters
    Press(form_->BitBtn6);
  }
}

// An input emptied or given a single line break with the keyboard.
TEST_F(BadInputTest, KeyboardLeavesAnEmptyMemoOrOnlyALineBreak) {
  struct Case {
    const char* name;
    bool press_enter;  // after selecting all and deleting
    std::optional<std::string> box;
    std::string edit1;
  };
  const Case cases[] = {
      {"everything deleted", false, kEmpty, "2"},
      {"only a line break typed", true, std::nullopt, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfterAClean();
    SetInput("Text");
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Memo1, Qt::Key_Delete);
    if (c.press_enter) QTest::keyClick(form_->Memo1, Qt::Key_Return);

    const std::optional<BoxSeen> box = Clean();
    ASSERT_EQ(box.has_value(), c.box.has_value());
    if (c.box) {
      EXPECT_EQ(box->Text, *c.box);
    }
    EXPECT_EQ(form_->Memo1->Text(), "");
    EXPECT_EQ(form_->Edit1->Text(), c.edit1);
    EXPECT_TRUE(form_->BitBtn2->Enabled());
    Press(form_->BitBtn2);
    Press(form_->BitBtn6);
  }
}

// Bytes that only the program writes into a memo (through the platform,
// not the keyboard) are still there after the user edits the memo.
TEST_F(BadInputTest, ProgramTextSurvivesAUserEdit) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"NUL", "a\0b"s},
      {"the five unused bytes", "\x81\x8D\x8F\x90\x9D"},
      {"euro sign and no-break space", "€\u00A0"_win1252},
      {"line breaks", "a\r\n\r\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetInput(c.text);
    Flush();
    form_->Memo1->setFocus();
    QTest::keyClick(form_->Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(form_->Memo1, "y");
    EXPECT_EQ(form_->Memo1->Text(), c.text + "y");
  }
}

// What the user types into the output memo counts only by its length in the
// program's text: CR LF for a line break, one '?' for a character the code
// page lacks. A layout switch between a clean and a generate makes that
// length the number of characters encoded, but never more than were cleaned.
TEST_F(BadInputTest, OutputMemoTextDecidesOnlyHowMuchTheNextGenerateEncodes) {
  struct Case {
    const char* name;
    QString pasted;
    std::uint32_t length;
    std::string code_string;  // of «ABC»
  };
  const Case cases[] = {
      {"a line break counts two", "x\n", 3, "00000 000010 00110 "},
      {"Chinese counts one each", QString::fromUtf16(u"\u4E2D\u6587"), 2, "00000 000010 "},
      {"an emoji counts one", QString::fromUtf16(u"\U0001F600"), 1, "00000 "},
      {"more than was cleaned", "abcdefgh", 8, "00000 000010 00110 "},
      {"nothing typed", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empty clean and generate leave the switch on; the clean of «abc»
    // empties the output memo and keeps it on.
    Press(form_->BitBtn6);
    SetInput("");
    ASSERT_TRUE(Clean().has_value());
    Press(form_->BitBtn2);
    SetInput("abc");
    ASSERT_FALSE(Clean().has_value());
    ASSERT_TRUE(form_->BitBtn5->Enabled());
    const std::string edit2_before = form_->Edit2->Text();

    PasteAtEnd(form_->Memo2, c.pasted);
    Press(form_->BitBtn5);
    EXPECT_EQ(state_.CurrentLength, c.length);
    EXPECT_EQ(form_->Memo2->Text(), "");  // the block form of the empty code string
    Press(form_->BitBtn2);
    EXPECT_EQ(form_->Memo2->Text(), c.code_string);
    EXPECT_EQ(state_.CodeString, c.code_string);
    if (c.code_string.empty()) {
      EXPECT_EQ(form_->Edit2->Text(), edit2_before);
    }
  }
}

TEST_F(BadInputTest, TextTypedAfterTheCodeIsGoneAfterASwitch) {
  SetInput("es ist");
  ASSERT_FALSE(Clean().has_value());
  Press(form_->BitBtn2);
  PasteAtEnd(form_->Memo2, QString::fromUtf16(u"\u4E2Dx\n"));
  ASSERT_EQ(form_->Memo2->Text(), "001 0010 000 0001 0010 00001 ?x\r\n");

  Press(form_->BitBtn5);
  EXPECT_EQ(state_.CurrentLength, 33u);
  EXPECT_EQ(form_->Memo2->Text(), "00100100000001001000001");
  Flush();
  EXPECT_EQ(form_->Memo2->toPlainText(), "00100100000001001000001");
  Press(form_->BitBtn5);
  EXPECT_EQ(form_->Memo2->Text(), "001 0010 000 0001 0010 00001 ");
  EXPECT_EQ(state_.CodeString, "001 0010 000 0001 0010 00001 ");
}

// The longest inputs the window accepts, each through clean, generate and
// two layout switches: no growth, the largest growth, and the dearest
// symbols, whose code string passes 65,535 characters and bits. Every
// length and count is exact. One test per input, so that a memory
// measurement (scripts/measure-memory.sh) can run each on its own.
struct LongestInput {
  const char* name;
  std::string input;
};

// The test's name says which input it runs; 65,534 characters in the
// output would say less.
void PrintTo(const LongestInput& input, std::ostream* out) { *out << input.name; }

std::string Cycle(std::string_view pattern, std::size_t length) {
  std::string text;
  while (text.size() < length) text += pattern[text.size() % pattern.size()];
  return text;
}

class LongestInputTest : public FormTest, public ::testing::WithParamInterface<LongestInput> {};

TEST_P(LongestInputTest, RunsEndToEndWithExactNumbers) {
  const std::string& input = GetParam().input;
  ASSERT_TRUE(reference::FitsLengthLimit(input));
  ASSERT_EQ(reference::LargestWorkingLength(input), 65534u);
  const std::string cleaned = reference::Clean(input);
  const std::string code_string = reference::Encode(cleaned, cleaned.size());
  std::string block;
  for (char c : code_string) {
    if (c != ' ') block += c;
  }

  // The event loop runs after every command, as it does between two
  // clicks, so that the window lays out and paints each result.
  SetInput(input);
  ASSERT_FALSE(Clean().has_value());
  EXPECT_EQ(form_->Memo1->Text(), cleaned);
  EXPECT_EQ(form_->Edit1->Text(), "65534");
  Press(form_->BitBtn2);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Memo2->Text(), code_string);
  EXPECT_EQ(form_->Edit2->Text(), std::to_string(block.size()));
  EXPECT_EQ(form_->StatusBar1->PanelText(3), std::to_string(block.size()));
  EXPECT_EQ(state_.CurrentLength, code_string.size());
  Press(form_->BitBtn5);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Memo2->Text(), block);
  EXPECT_EQ(state_.CurrentLength, code_string.size());
  Press(form_->BitBtn5);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Memo2->Text(), code_string);
  EXPECT_EQ(state_.CurrentLength, block.size());
  EXPECT_EQ(test_support::MemoShows(*form_->Memo2).size(),
            static_cast<qsizetype>(code_string.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Limit, LongestInputTest,
    ::testing::Values(LongestInput{"LowerCaseLetters", Cycle("abcdefghijklmnopqrstuvwxyz", 65534)},
                      LongestInput{"LargestGrowth", std::string(10922, '7') + "aa"},
                      LongestInput{"SixBitSymbols", Cycle("MOBWFKZPVJYX.,Q:-#", 65534)}),
    [](const ::testing::TestParamInfo<LongestInput>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ui::testing
