// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation window through the real main window: when it opens, what it
// shows for a text worked out by hand, how it follows the main window's
// commands, the copy for a spreadsheet, what a screen reader reads, and that
// opening it leaves the main window as it was.
#include "ui/evaluation_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <functional>
#include <sstream>

#include "platform/text/clipboard.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

// «ES IST» by hand. Codes E 001, S 0010, space 000, I 0001, T 00001: 23
// bits for 6 symbols; 8 bits each make 48, 5 bits each 30. Counts S 2, the
// others 1: entropy (2/6)·log2(3) + (4/6)·log2(6) = 2.2516 bits per symbol,
// 13.51 bits in all. Huffman by (weight, smallest rank): space+E, then I+T,
// then the two pairs, then S with the rest: S gets 1 bit, the others 3;
// 2·1 + 4·3 = 14 bits. Canonical: S "0", then space, E, I, T "100" to "111".
// (23 − 14) / 14 = 64.3 % longer.
constexpr std::string_view kEsIstFigures[kFigureCount] = {
    "6",
    "23",
    "3,83",
    "48 Bit – der Code braucht 47,9 % davon"_win1252,
    "30 Bit – der Code braucht 76,7 % davon"_win1252,
    "2,25 Bit je Zeichen – Untergrenze 13,5 Bit"_win1252,
    "14 Bit, 2,33 Bit je Zeichen – der Code ist 64,3 % länger"_win1252,
};

// The copy for a spreadsheet, as worked out above for «ES IST».
constexpr std::string_view kEsIstCopy =
    "Zeichen\tAnzahl\tAnteil %\tRang Tabelle\tRang Text\tCode Tabelle\tOptimaler Code\n"
    "SPACE\t1\t16,7\t1\t2\t000\t100\n"
    "E\t1\t16,7\t2\t3\t001\t101\n"
    "N\t0\t0,0\t3\t6\t0000\t\n"
    "I\t1\t16,7\t4\t4\t0001\t110\n"
    "S\t2\t33,3\t5\t1\t0010\t0\n"
    "R\t0\t0,0\t6\t7\t0011\t\n"
    "A\t0\t0,0\t7\t8\t00000\t\n"
    "T\t1\t16,7\t8\t5\t00001\t111\n"
    "D\t0\t0,0\t9\t9\t00010\t\n"
    "H\t0\t0,0\t10\t10\t00011\t\n"
    "U\t0\t0,0\t11\t11\t00100\t\n"
    "L\t0\t0,0\t12\t12\t00101\t\n"
    "C\t0\t0,0\t13\t13\t00110\t\n"
    "G\t0\t0,0\t14\t14\t00111\t\n"
    "M\t0\t0,0\t15\t15\t000000\t\n"
    "O\t0\t0,0\t16\t16\t000001\t\n"
    "B\t0\t0,0\t17\t17\t000010\t\n"
    "W\t0\t0,0\t18\t18\t000011\t\n"
    "F\t0\t0,0\t19\t19\t000100\t\n"
    "K\t0\t0,0\t20\t20\t000101\t\n"
    "Z\t0\t0,0\t21\t21\t000110\t\n"
    "P\t0\t0,0\t22\t22\t000111\t\n"
    "V\t0\t0,0\t23\t23\t001000\t\n"
    "J\t0\t0,0\t24\t24\t001001\t\n"
    "Y\t0\t0,0\t25\t25\t001010\t\n"
    "X\t0\t0,0\t26\t26\t001011\t\n"
    ".\t0\t0,0\t27\t27\t001100\t\n"
    ",\t0\t0,0\t28\t28\t001101\t\n"
    "Q\t0\t0,0\t29\t29\t001110\t\n"
    ":\t0\t0,0\t30\t30\t001111\t\n"
    "-\t0\t0,0\t31\t31\t010000\t\n"
    "#\t0\t0,0\t32\t32\t010001\t\n"
    "\n"
    "Zeichen\t6\n"
    "Bits\t23\n"
    "Bit je Zeichen\t3,83\n"
    "ANSI 8 Bit: Bits\t48\n"
    "ANSI 8 Bit: Anteil des Codes in %\t47,9\n"
    "Fester 5-Bit-Code: Bits\t30\n"
    "Fester 5-Bit-Code: Anteil des Codes in %\t76,7\n"
    "Entropie: Bit je Zeichen\t2,25\n"
    "Entropie: Untergrenze in Bit\t13,5\n"
    "Optimaler Code: Bits\t14\n"
    "Optimaler Code: Bit je Zeichen\t2,33\n"
    "Optimaler Code: Code länger in % (negativ: kürzer)\t64,3\n"
    "Code-Gruppen\t6 Zeichen gelesen – stimmt überein\n"
    "Präfixpaare\t68 Codepaare, in denen ein Code Anfang des anderen ist\n"
    "Blocksatz\tzweideutig ab Zeichen 1, Bit 1\n"
    "Bitfolge\t0010010000\n"
    "Gemeint\tE S SPACE\n"
    "Auch lesbar als\tS -\n"_win1252;

// The copy for the sample text: its counts and codes, and the figures the
// README names.
constexpr std::string_view kSampleCopy =
    "Zeichen\tAnzahl\tAnteil %\tRang Tabelle\tRang Text\tCode Tabelle\tOptimaler Code\n"
    "SPACE\t268\t14,7\t1\t1\t000\t000\n"
    "E\t265\t14,6\t2\t2\t001\t001\n"
    "N\t161\t8,9\t3\t3\t0000\t010\n"
    "I\t116\t6,4\t4\t4\t0001\t0110\n"
    "S\t86\t4,7\t5\t7\t0010\t0111\n"
    "R\t111\t6,1\t6\t5\t0011\t1000\n"
    "A\t97\t5,3\t7\t6\t00000\t1001\n"
    "T\t84\t4,6\t8\t8\t00001\t1010\n"
    "D\t70\t3,8\t9\t10\t00010\t10110\n"
    "H\t67\t3,7\t10\t11\t00011\t10111\n"
    "U\t72\t4,0\t11\t9\t00100\t11000\n"
    "L\t61\t3,4\t12\t12\t00101\t11001\n"
    "C\t37\t2,0\t13\t16\t00110\t111000\n"
    "G\t37\t2,0\t14\t17\t00111\t111001\n"
    "M\t47\t2,6\t15\t13\t000000\t11010\n"
    "O\t47\t2,6\t16\t14\t000001\t11011\n"
    "B\t29\t1,6\t17\t18\t000010\t111010\n"
    "W\t23\t1,3\t18\t19\t000011\t1111000\n"
    "F\t38\t2,1\t19\t15\t000100\t111011\n"
    "K\t13\t0,7\t20\t23\t000101\t1111001\n"
    "Z\t20\t1,1\t21\t20\t000110\t1111010\n"
    "P\t13\t0,7\t22\t24\t000111\t1111011\n"
    "V\t15\t0,8\t23\t22\t001000\t1111100\n"
    "J\t4\t0,2\t24\t27\t001001\t111111110\n"
    "Y\t0\t0,0\t25\t29\t001010\t\n"
    "X\t0\t0,0\t26\t30\t001011\t\n"
    ".\t19\t1,0\t27\t21\t001100\t1111101\n"
    ",\t11\t0,6\t28\t25\t001101\t1111110\n"
    "Q\t0\t0,0\t29\t31\t001110\t\n"
    ":\t6\t0,3\t30\t26\t001111\t11111110\n"
    "-\t2\t0,1\t31\t28\t010000\t111111111\n"
    "#\t0\t0,0\t32\t32\t010001\t\n"
    "\n"
    "Zeichen\t1819\n"
    "Bits\t7842\n"
    "Bit je Zeichen\t4,31\n"
    "ANSI 8 Bit: Bits\t14552\n"
    "ANSI 8 Bit: Anteil des Codes in %\t53,9\n"
    "Fester 5-Bit-Code: Bits\t9095\n"
    "Fester 5-Bit-Code: Anteil des Codes in %\t86,2\n"
    "Entropie: Bit je Zeichen\t4,16\n"
    "Entropie: Untergrenze in Bit\t7564,1\n"
    "Optimaler Code: Bits\t7624\n"
    "Optimaler Code: Bit je Zeichen\t4,19\n"
    "Optimaler Code: Code länger in % (negativ: kürzer)\t2,9\n"
    "Code-Gruppen\t1819 Zeichen gelesen – stimmt überein\n"
    "Präfixpaare\t68 Codepaare, in denen ein Code Anfang des anderen ist\n"
    "Blocksatz\tzweideutig ab Zeichen 1, Bit 1\n"
    "Bitfolge\t000010001\n"
    "Gemeint\tB E\n"
    "Auch lesbar als\tSPACE #\n"_win1252;

// Counts in proportion to 2^-length of the table's codes (space and E 8
// times, N I S R 4 times, A to G twice, the 18 six-bit symbols once): the
// table's code, 300 bits, beats the optimal prefix-free code, 304 bits, and
// even the entropy bound, since it is not prefix-free.
std::string TableShapedText() {
  std::string text(8, ' ');
  text += "EEEEEEEENNNNIIIISSSSRRRRAATTDDHHUULLCCGGMOBWFKZPVJYX.,Q:-#";
  return text;
}

class EvaluationFormTest : public FormTest {
 protected:
  void Generate(std::string_view input) {
    SetInput(input);
    Clean();
    Press(form_->BitBtn2);
  }
  // Gives `widget` of the main window the focus, with the main window active.
  void FocusMain(QWidget* widget) {
    // Active and holding the keyboard, so that the window's shortcuts work:
    // on Windows the main window gets the keyboard back in a message of its
    // own after the evaluation window closed.
    const auto has_keyboard = [this] {
      return form_->isActiveWindow() && QGuiApplication::focusWindow() == form_->windowHandle();
    };
    if (!has_keyboard()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitFor(has_keyboard));
    }
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(widget->hasFocus());
  }
  void PressCtrlI(QWidget* focus) {
    FocusMain(focus);
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
    Settle();
  }
  // Opens the grid's context menu with `key`; null when no menu opened.
  QMenu* OpenGridMenu(Qt::Key key = Qt::Key_Menu, Qt::KeyboardModifiers modifiers = {}) {
    FocusMain(form_->StringGrid1);
    QTest::keyClick(form_->StringGrid1, key, modifiers);
    // The menu's activation arrives through the event queue.
    QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  bool MenuEntryEnabled() {
    QMenu* menu = OpenGridMenu();
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return false;
    EXPECT_EQ(form_->Auswertung1->Caption(), "Auswertung ...");
    const bool enabled = form_->Auswertung1->Enabled();
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    return enabled;
  }
  // Chooses "Auswertung ..." in the open menu with the keyboard.
  void ChooseEntry(QMenu* menu) {
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    Settle();
  }
  // The evaluation window as a user finds it: the window titled
  // "Auswertung"; null before it is first opened.
  static TEvaluationForm* EvaluationWindow() {
    return TopLevelWindow<TEvaluationForm>(kEvaluationCaption);
  }
  static TEvaluationForm* Shown() {
    TEvaluationForm* evaluation = EvaluationWindow();
    return evaluation != nullptr && evaluation->isVisible() ? evaluation : nullptr;
  }
  TEvaluationForm& OpenWithCtrlI() {
    PressCtrlI(form_->Memo1);
    TEvaluationForm* evaluation = Shown();
    EXPECT_NE(evaluation, nullptr);
    return *EvaluationWindow();
  }
  static std::vector<std::string> Values(const TEvaluationForm& evaluation) {
    std::vector<std::string> values;
    for (const platform::TEdit* edit : evaluation.FigureValues) values.push_back(edit->Text());
    return values;
  }
};

TEST_F(EvaluationFormTest, OpensOnlyOnceACodeStringExists) {
  struct Stage {
    const char* name;
    std::function<void()> step;
    bool code_string;
  };
  const Stage stages[] = {
      {"start", [] {}, false},
      {"cleaned", [this] { Clean(); }, false},
      {"generated", [this] { Press(form_->BitBtn2); }, true},
      {"reset", [this] { Press(form_->BitBtn6); }, false},
      {"cleaned again", [this] { Clean(); }, false},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    if (TEvaluationForm* open = Shown()) open->close();
    stage.step();
    EXPECT_EQ(MenuEntryEnabled(), stage.code_string);
    PressCtrlI(form_->Memo1);
    EXPECT_EQ(Shown() != nullptr, stage.code_string);
  }
}

// Ctrl+I from every kind of control of the main window, and the grid's
// context menu by both keys and by the mouse.
TEST_F(EvaluationFormTest, OpensFromAnywhereInTheMainWindow) {
  Generate("ES IST");
  struct Way {
    const char* name;
    std::function<void()> open;
  };
  const Way ways[] = {
      {"Ctrl+I in the input memo", [this] { PressCtrlI(form_->Memo1); }},
      {"Ctrl+I in the output memo", [this] { PressCtrlI(form_->Memo2); }},
      {"Ctrl+I on a button", [this] { PressCtrlI(form_->BitBtn1); }},
      {"Ctrl+I on the grid", [this] { PressCtrlI(form_->StringGrid1); }},
      {"context-menu key", [this] { ChooseEntry(OpenGridMenu(Qt::Key_Menu)); }},
      {"Shift+F10", [this] { ChooseEntry(OpenGridMenu(Qt::Key_F10, Qt::ShiftModifier)); }},
      {"right click",
       [this] {
         FocusMain(form_->StringGrid1);
         QWidget* viewport = form_->StringGrid1->viewport();
         const QPoint at(40, 30);
         QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
         QApplication::sendEvent(viewport, &click);
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr);
         // At the pointer, moved left where the screen ends.
         EXPECT_EQ(menu->pos().y(), viewport->mapToGlobal(at).y());
         ChooseEntry(menu);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    if (TEvaluationForm* open = Shown()) open->close();
    way.open();
    TEvaluationForm* evaluation = Shown();
    ASSERT_NE(evaluation, nullptr);
    EXPECT_EQ(evaluation->Caption(), "Auswertung");
    EXPECT_FALSE(evaluation->isModal());
    EXPECT_TRUE(QTest::qWaitForWindowActive(evaluation));
  }
}

TEST_F(EvaluationFormTest, OpeningItAgainBringsTheSameWindowToTheFront) {
  Generate("ES IST");
  TEvaluationForm* first = &OpenWithCtrlI();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  PressCtrlI(form_->StringGrid1);  // makes the main window active first
  EXPECT_EQ(EvaluationWindow(), first);
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
}

TEST_F(EvaluationFormTest, OpeningAndClosingItLeaveTheMainWindowAsItWas) {
  Generate("ES IST");
  struct Way {
    const char* name;
    QWidget* focus;
    std::function<void()> open;
  };
  const Way ways[] = {
      {"Ctrl+I", form_->Memo2,
       [this] { QTest::keyClick(form_->Memo2, Qt::Key_I, Qt::ControlModifier); }},
      {"menu", form_->StringGrid1,
       [this] {
         QTest::keyClick(form_->StringGrid1, Qt::Key_Menu);
         ChooseEntry(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    FocusMain(way.focus);
    const MainWindowSnapshot before = Snapshot();
    way.open();
    Settle();
    TEvaluationForm* evaluation = Shown();
    ASSERT_NE(evaluation, nullptr);
    EXPECT_TRUE(Snapshot() == before) << DescribeState(Snapshot().visible);
    QTest::keyClick(evaluation->focusWidget(), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Snapshot() == before) << DescribeState(Snapshot().visible);
  }
}

TEST_F(EvaluationFormTest, ShowsEsIstAsWorkedOutByHand) {
  Generate("ES IST");
  const TEvaluationForm& evaluation = OpenWithCtrlI();
  EXPECT_EQ(platform::ToWin1252(evaluation.Status->text()),
            "Ausgewertet: der Codesatz des Hauptfensters, 6 Zeichen.");
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    EXPECT_EQ(platform::ToWin1252(evaluation.FigureLabels[i]->text()), kFigureRows[i].Label);
    EXPECT_EQ(evaluation.FigureValues[i]->Text(), kEsIstFigures[i]) << kFigureRows[i].Label;
  }
  EXPECT_EQ(platform::ToWin1252(evaluation.FiguresNote->text()), "");

  using Row = std::array<std::string, kTableColumns>;
  const std::pair<int, Row> rows[] = {
      {1, {"SPACE", "1", "16,7", "1", "2", "000", "100"}},
      {2, {"E", "1", "16,7", "2", "3", "001", "101"}},
      {3, {"N", "0", "0,0", "3", "6", "0000", ""}},
      {4, {"I", "1", "16,7", "4", "4", "0001", "110"}},
      {5, {"S", "2", "33,3", "5", "1", "0010", "0"}},
      {6, {"R", "0", "0,0", "6", "7", "0011", ""}},
      {8, {"T", "1", "16,7", "8", "5", "00001", "111"}},
      {32, {"#", "0", "0,0", "32", "32", "010001", ""}},
  };
  const platform::TStringGrid& table = *evaluation.Table;
  EXPECT_EQ(table.Cell(3, 0), "Rang\nTabelle");
  for (const auto& [rank, cells] : rows) {
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      EXPECT_EQ(table.Cell(static_cast<int>(c), rank), cells[c])
          << rank << ' ' << kSymbolColumns[c].Head;
    }
  }

  const std::string_view readability[kReadabilityCount] = {
      "6 Zeichen gelesen – stimmt überein"_win1252,
      "68 Codepaare, in denen ein Code Anfang des anderen ist",
      "zweideutig ab Zeichen 1, Bit 1",
      "0010010000",
      "E S SPACE",
      "S -",
  };
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    EXPECT_EQ(evaluation.ReadabilityValues[i]->Text(), readability[i]) << kReadabilityRows[i].Label;
  }
  // The chart as a screen reader hears it: every symbol's share in table order.
  const QString chart = evaluation.Chart->accessibleDescription();
  EXPECT_EQ(chart.count(QStringLiteral("; ")), static_cast<int>(coding::kSymbolCount) - 1);
  EXPECT_TRUE(chart.contains(QStringLiteral("; S 33,3; "))) << chart.toStdString();
}

TEST_F(EvaluationFormTest, ATableShapedTextBeatsTheOptimalCodeAndSaysSo) {
  Generate(TableShapedText());
  const TEvaluationForm& evaluation = OpenWithCtrlI();
  const std::vector<std::string> values = Values(evaluation);
  EXPECT_EQ(values[0], "66");
  EXPECT_EQ(values[1], "300");
  EXPECT_EQ(values[2], "4,55");
  EXPECT_EQ(values[5], "4,59 Bit je Zeichen – Untergrenze 302,9 Bit"_win1252);
  EXPECT_EQ(values[6], "304 Bit, 4,61 Bit je Zeichen – der Code ist 1,3 % kürzer"_win1252);
  EXPECT_NE(platform::ToWin1252(evaluation.FiguresNote->text()).find("nicht präfixfrei"_win1252),
            std::string::npos);
}

TEST_F(EvaluationFormTest, FollowsTheMainWindowsCommandsWithoutTakingTheFocus) {
  Generate("ES IST");
  TEvaluationForm& evaluation = OpenWithCtrlI();
  FocusMain(form_->BitBtn6);

  Press(form_->BitBtn6);  // reset: the code string is gone
  Settle();
  EXPECT_EQ(platform::ToWin1252(evaluation.Status->text())
                .rfind("Noch nichts auszuwerten: Es gibt noch keinen Codesatz.", 0),
            0U);
  EXPECT_EQ(Values(evaluation), std::vector<std::string>(kFigureCount));
  EXPECT_EQ(evaluation.Table->Cell(1, 1), "");
  EXPECT_FALSE(evaluation.CopyButton->Enabled());
  EXPECT_TRUE(evaluation.isVisible());

  SetInput("EE");
  Clean();
  Press(form_->BitBtn2);
  Settle();
  EXPECT_EQ(Values(evaluation)[0], "2");
  EXPECT_EQ(Values(evaluation)[1], "6");
  EXPECT_EQ(evaluation.Table->Cell(1, 2), "2");  // E
  EXPECT_TRUE(evaluation.CopyButton->Enabled());
  EXPECT_TRUE(form_->isActiveWindow());
}

// Typed into the output memo, switched the layout and generated again: the
// switch left the memo's length as the number of characters to encode, so
// only the first two were coded.
TEST_F(EvaluationFormTest, ReadabilityShowsWhereAShortenedCodeStringEnds) {
  SetInput("");
  Clean();                // "Input empty": the message box
  Press(form_->BitBtn2);  // enables the layout switch
  SetInput("ES IST");
  Clean();
  FocusMain(form_->Memo2);
  QTest::keyClicks(form_->Memo2, "ab");
  Press(form_->BitBtn5);
  Press(form_->BitBtn2);
  ASSERT_EQ(state_.CodeString, "001 0010 ");

  const TEvaluationForm& evaluation = OpenWithCtrlI();
  EXPECT_EQ(evaluation.ReadabilityValues[0]->Text(),
            "weicht an Stelle 3 ab: Codesatz endet, bereinigt SPACE");
  EXPECT_EQ(evaluation.FigureValues[0]->Text(), "2");
}

// What a spreadsheet expects: the table as one rectangle of cells under its
// header, then after one empty line the figures and the readability lines as
// label-value rows, every row there even where its value is empty.
TEST_F(EvaluationFormTest, CopiesTheTableThenTheFiguresAndReadabilityForASpreadsheet) {
  const struct {
    const char* name;
    std::function<void()> generate;
    std::string_view expected;
  } cases[] = {
      {"sample text",
       [this] {
         Clean();
         Press(form_->BitBtn2);
       },
       kSampleCopy},
      {"ES IST",
       [this] {
         Press(form_->BitBtn6);
         Generate("ES IST");
       },
       kEsIstCopy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.generate();
    TEvaluationForm& evaluation = OpenWithCtrlI();
    platform::SetClipboardText("alt");
    QTest::keyClick(evaluation.focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(platform::ClipboardText(), c.expected);
    evaluation.close();
  }

  // One rectangle: every line of the table has the header's seven cells.
  std::istringstream lines{std::string(kSampleCopy)};
  std::string line;
  for (std::size_t row = 0; row <= coding::kSymbolCount && std::getline(lines, line); ++row) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
  }
}

// '#' and '-' read one way only: the rows of the block form's second
// reading stay, with empty values.
TEST_F(EvaluationFormTest, CopyKeepsTheRowsOfAnEmptyValue) {
  Generate("#-");
  TEvaluationForm& evaluation = OpenWithCtrlI();
  QTest::keyClick(evaluation.focusWidget(), Qt::Key_K, Qt::AltModifier);
  const std::string copied = platform::ClipboardText();
  const std::string_view tail =
      "Blocksatz\teindeutig lesbar: dieser Text hat keine zweite Lesart\n"
      "Bitfolge\t\n"
      "Gemeint\t\n"
      "Auch lesbar als\t\n";
  ASSERT_GE(copied.size(), tail.size());
  EXPECT_EQ(copied.substr(copied.size() - tail.size()), tail);
}

TEST_F(EvaluationFormTest, AScreenReaderReadsEveryValueUnderItsLabel) {
  Generate("ES IST");
  const TEvaluationForm& evaluation = OpenWithCtrlI();
  const EvaluationTexts texts =
      FormatEvaluation(coding::Evaluate(state_.CleanedText, state_.CodeString));
  auto check = [](QWidget* value, std::string_view label, std::string_view shown) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(value);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(platform::ToWin1252(accessible->text(QAccessible::Name)), label);
    EXPECT_EQ(platform::ToWin1252(accessible->text(QAccessible::Value)), shown);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().focusable);
  };
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    check(evaluation.FigureValues[i], kFigureRows[i].Label, kEsIstFigures[i]);
  }
  for (std::size_t i = 0; i < kReadabilityCount; ++i) {
    check(evaluation.ReadabilityValues[i], kReadabilityRows[i].Label, texts.Readability[i]);
  }
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(evaluation.Chart);
  EXPECT_EQ(platform::ToWin1252(chart->text(QAccessible::Name)), "Balkendiagramm der Anteile");
  EXPECT_EQ(platform::ToWin1252(chart->text(QAccessible::Description)), texts.ChartDescription);
}

// The trees by their names, every symbol with its code in their
// descriptions, and the focus they take so that a screen reader gets there.
TEST_F(EvaluationFormTest, AScreenReaderReadsTheTreesByNameAndDescription) {
  Generate("ES IST");
  TEvaluationForm& evaluation = OpenWithCtrlI();
  const EvaluationTexts texts =
      FormatEvaluation(coding::Evaluate(state_.CleanedText, state_.CodeString));
  const struct {
    platform::TCodeTree* tree;
    std::string_view name;
    const std::string& description;
  } trees[] = {
      {evaluation.TableTree, kTableTreeName, texts.TableTree.Description},
      {evaluation.OptimalTree, kOptimalTreeName, texts.OptimalTree.Description},
  };
  evaluation.Pages->SetActivePageIndex(static_cast<int>(EvaluationPage::kTrees));
  for (const auto& t : trees) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(t.tree);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(platform::ToWin1252(accessible->text(QAccessible::Name)), t.name);
    EXPECT_EQ(platform::ToWin1252(accessible->text(QAccessible::Description)), t.description);
    EXPECT_TRUE(accessible->state().focusable);
  }
  EXPECT_NE(texts.OptimalTree.Description.find("S 0 (2)"), std::string::npos);
  EXPECT_NE(texts.TableTree.Description.find("gemeint als E S SPACE, auch lesbar als S -"),
            std::string::npos);
}

// Tab walks what the page shown holds, then the buttons and the page tabs,
// and comes round again; "Als Bild kopieren" only where a page shows a picture.
TEST_F(EvaluationFormTest, KeyboardWalksTheValuesAndClosesTheWindow) {
  Generate("ES IST");
  TEvaluationForm& evaluation = OpenWithCtrlI();
  EXPECT_EQ(evaluation.focusWidget(), evaluation.FigureValues[0]);  // where it opens
  std::vector<QWidget*> values(evaluation.FigureValues.begin(), evaluation.FigureValues.end());
  values.insert(values.end(), evaluation.ReadabilityValues.begin(),
                evaluation.ReadabilityValues.end());
  const struct {
    EvaluationPage page;
    std::vector<QWidget*> controls;
    bool image;
  } pages[] = {
      {EvaluationPage::kFigures, values, false},
      {EvaluationPage::kTable, {evaluation.Table}, false},
      {EvaluationPage::kChart, {}, true},
      {EvaluationPage::kTrees, {evaluation.TableTree, evaluation.OptimalTree}, true},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(static_cast<int>(page.page));
    evaluation.Pages->SetActivePageIndex(static_cast<int>(page.page));
    std::vector<QWidget*> expected = page.controls;
    expected.push_back(evaluation.CopyButton);
    if (page.image) expected.push_back(evaluation.ImageButton);
    expected.insert(expected.end(),
                    {evaluation.CloseButton, evaluation.Pages->focusProxy(), expected.front()});
    expected.front()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walked = {evaluation.focusWidget()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(walked.back(), Qt::Key_Tab);
      walked.push_back(evaluation.focusWidget());
    }
    EXPECT_EQ(walked, expected);
  }

  const std::pair<Qt::Key, Qt::KeyboardModifiers> closing_keys[] = {
      {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_C, Qt::AltModifier}};
  for (const auto& [key, modifiers] : closing_keys) {
    TEvaluationForm& open = OpenWithCtrlI();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&open));
    QTest::keyClick(open.focusWidget(), key, modifiers);
    Settle();
    EXPECT_EQ(Shown(), nullptr) << key;
  }
}

// For the sample text the symbols and bits are the main window's cleaned
// count and "Anzahl der Ausgabe-Bits". The picture is looked at by a person;
// the test only checks that it is saved.
TEST_F(EvaluationFormTest, SampleTextAgreesWithTheMainWindowAndIsSaved) {
  const QString folder = QStringLiteral(TAVIK_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Clean();
  Press(form_->BitBtn2);
  TEvaluationForm& evaluation = OpenWithCtrlI();
  EXPECT_EQ(evaluation.FigureValues[0]->Text(), form_->Edit1->Text());
  EXPECT_EQ(evaluation.FigureValues[1]->Text(), form_->Edit2->Text());
  EXPECT_EQ(evaluation.FigureValues[1]->Text(), "7842");
  EXPECT_TRUE(evaluation.grab().save(folder + "/evaluation.png"));
}

}  // namespace
}  // namespace ui::testing
