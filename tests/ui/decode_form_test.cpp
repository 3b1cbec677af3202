// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoding window through the real main window: it opens at any time
// (F8 and the three context menus), takes over the main window's code
// string in either layout and reads it back, names refused characters and
// groups that are no code, replays a block bit by bit, declines a paste
// beyond the longest code string, and leaves the main window as it was.
#include "ui/decode_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "engine/coding.h"
#include "platform/controls/announcement.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/message_box_answer.h"
#include "tests/ui/form_fixture.h"
#include "ui/sample_text.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

// Fixture for the decoding window. The tests reach it through the main window form_ from FormTest:
// OpenWithF8 brings it up, Read or its take-over button fills and reads the input, and the checks
// then look at the window's public controls. Without SetInput, CleanAndGenerate works on the
// sample text of 1819 symbols.
class DecodeFormTest : public FormTest {
 protected:
  // A failed ASSERT_TRUE leaves just this helper; the calling test goes on with the failure
  // recorded.
  void FocusMain(QWidget* widget) {
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    // Qt gives a widget the keyboard focus once its window is active, so activation has to come
    // first. This matters as soon as the decoding window has been in front.
    widget->setFocus(Qt::OtherFocusReason);
  }
  // Null both when no window has the caption and when it exists but is hidden.
  static TDecodeForm* Shown() {
    TDecodeForm* window = TopLevelWindow<TDecodeForm>(kDecodeCaption);
    return window != nullptr && window->isVisible() ? window : nullptr;
  }
  TDecodeForm& OpenWithF8() {
    FocusMain(form_->Memo1);
    QTest::keyClick(form_->Memo1, Qt::Key_F8);
    Settle();
    EXPECT_NE(Shown(), nullptr);
    return *TopLevelWindow<TDecodeForm>(kDecodeCaption);
  }
  // The code string is made from the cleaned text, so the order of the two steps matters. SetInput
  // has to come before this call.
  void CleanAndGenerate() {
    Clean();
    Press(form_->BitBtn2);
    Settle();
  }
  void Read(TDecodeForm& window, std::string_view bits) {
    window.Input->SetText(bits);
    window.DecodeButton->Click();
    Settle();
  }
  // What a screen reader would be told about the current step, taken from the announcement under
  // the track bar. A hidden announcement counts as silence, so an old text left in it cannot
  // satisfy a check.
  static QString Told(TDecodeForm& window) {
    auto* place = window.TrackBar1->findChild<platform::Announcement*>();
    if (place == nullptr || !place->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(place)->text(QAccessible::Name);
  }
};

TEST_F(DecodeFormTest, OpensAtAnyTimeFromF8AndTheThreeContextMenus) {
  for (QWidget* control : std::vector<QWidget*>{form_->Memo1, form_->Memo2, form_->StringGrid1}) {
    FocusMain(control);
    if (control == form_->StringGrid1) {
      QTest::keyClick(control, Qt::Key_Menu);
    } else {
      // A memo is a scroll area whose mouse events arrive at the viewport, so the right click is
      // sent there, with both the local and the global position.
      QWidget* viewport = static_cast<QAbstractScrollArea*>(control)->viewport();
      const QPoint at(20, 20);
      QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &click);
    }
    // The menu becomes the active popup through the event queue; without this the lookup below
    // could find none.
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Found by its text, so its place in each menu is free to change.
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == "Decodieren ...") entry = action;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());  // also before any text
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F8));
    // The popup must be gone before the next round, or activePopupWidget could return the old
    // menu.
    menu->close();
    QCoreApplication::processEvents();
  }
  const MainWindowSnapshot before = Snapshot();
  TDecodeForm& window = OpenWithF8();
  // Without a code string only the table's code is on offer.
  EXPECT_FALSE(window.CodeBox->isEnabled());
  // Nothing to step through or play before bits are read, nor after none.
  EXPECT_FALSE(window.TrackBar1->isEnabled());
  EXPECT_FALSE(window.PlayButton->isEnabled());
  // By the table's code 000010 is B and 001 is E.
  Read(window, "000010 001");
  EXPECT_EQ(window.ReadView->Text(), "BE");
  EXPECT_TRUE(window.TrackBar1->isEnabled());
  EXPECT_TRUE(window.PlayButton->isEnabled());
  // Input without a single bit reads as nothing and switches the stepping controls off again.
  Read(window, " ");
  EXPECT_FALSE(window.TrackBar1->isEnabled());
  EXPECT_FALSE(window.PlayButton->isEnabled());
  // The focus has moved to the decoding window, so the visible part alone is compared.
  EXPECT_EQ(Snapshot().visible, before.visible);
}

TEST_F(DecodeFormTest, TakesOverTheSampleTextInBothLayoutsAndReadsItBack) {
  CleanAndGenerate();
  TDecodeForm& window = OpenWithF8();
  EXPECT_TRUE(window.CodeBox->isEnabled());
  const MainWindowSnapshot before = Snapshot();
  window.TakeOverButton->Click();
  Settle();
  EXPECT_EQ(window.Input->Text(), state_.CodeString);
  EXPECT_EQ(window.ReadView->Text(), state_.CleanedText);
  EXPECT_EQ(window.ResultValues[1]->Text(), "1819 Zeichen aus 7842 Bit");
  EXPECT_EQ(window.ResultValues[2]->Text(), "stimmt überein"_win1252);
  MainWindowSnapshot after = Snapshot();
  after.focus = before.focus;  // the decoding window is in front
  EXPECT_EQ(after, before);

  // Joins the groups into one block without separators, so the end of a code is no longer marked
  // and many readings fit.
  Press(form_->BitBtn5);  // "Blocksatz schalten"
  Settle();
  window.TakeOverButton->Click();
  Settle();
  EXPECT_EQ(window.Input->Text(), form_->Memo2->Text());
  EXPECT_EQ(window.ResultValues[0]->Text(), "ca. 1,736 · 10^617, eine 618-stellige Zahl"_win1252);
  // The shortest code first: SPACE where B was meant (000010001: B E or SPACE #).
  EXPECT_EQ(window.ResultValues[2]->Text(), "Zeichen 1 (ab Bit 1): gelesen SPACE, gemeint B");
  // The meant text still comes from the main window, whatever the block is read as.
  EXPECT_EQ(window.MeantView->Text(), state_.CleanedText);
  EXPECT_EQ(window.ReadView->Text().substr(0, 2), " #");

  // The optimal code reads the same groups only where its codes are the table's.
  window.CodeBox->SetItemIndex(static_cast<int>(DecodeCode::kOptimal));
  Settle();
  EXPECT_EQ(window.Code(), DecodeCode::kOptimal);
}

// The optimal code depends on the counts of the text, here S twice and the others once, so the
// text must be set and generated before the window reads with it.
TEST_F(DecodeFormTest, ReadsTheOptimalBlockOneWay) {
  SetInput("Es ist");
  CleanAndGenerate();
  TDecodeForm& window = OpenWithF8();
  // The enum value serves as the item index; the entries of the box must keep the order of
  // DecodeCode.
  window.CodeBox->SetItemIndex(static_cast<int>(DecodeCode::kOptimal));
  // ES IST in the optimal code: S 0, space 100, E 101, I 110, T 111.
  Read(window, "10101001100111");
  EXPECT_EQ(window.ReadView->Text(), "ES IST");
  // No code here begins another, so the 14 bits split one way: 101 0 100 110 0 111.
  EXPECT_EQ(window.ResultValues[0]->Text(), "1");
}

TEST_F(DecodeFormTest, NamesRefusedCharactersAndGroupsThatAreNoCode) {
  TDecodeForm& window = OpenWithF8();
  Read(window, "000010 001");
  ASSERT_EQ(window.ReadView->Text(), "BE");
  // Kept from a successful reading, to show at the end that the status really changed.
  const std::string status = platform::ToWin1252(window.Status->text());

  // Positions start at 1 and count separators: three bits, the space and a 0 put x at 6.
  Read(window, "001 0x1");
  EXPECT_EQ(platform::ToWin1252(window.Status->text()),
            "Das Zeichen „x“ an Position 6 ist kein Bit: erlaubt sind 0 und 1, getrennt durch "
            "Leerzeichen, Tabulatoren oder Zeilenumbrüche."_win1252);
  EXPECT_EQ(window.ReadView->Text(), "BE");  // nothing else changes
  // Carriage return and line feed count as two characters, which again gives position 6.
  Read(window, "001\r\n2");
  EXPECT_NE(platform::ToWin1252(window.Status->text()).find("„2“ an Position 6"_win1252),
            std::string::npos);

  // Bit numbers, unlike positions, skip separators: S takes bits 1 to 4, R 5 to 8, and the unknown
  // group 9 to 13. What was read before it is kept, unlike after a refused character.
  Read(window, "0010 0011\r\n11111 000");
  EXPECT_EQ(platform::ToWin1252(window.Status->text()),
            "„Gruppe 3 (Bit 9 bis 13): 11111 ist kein Code der Tabelle.“ Gelesen bis dort: 2 "
            "Zeichen aus 8 Bit."_win1252);
  EXPECT_EQ(window.Input->textCursor().selectedText(), "11111");
  EXPECT_EQ(window.ReadView->Text(), "SR");
  EXPECT_NE(status, platform::ToWin1252(window.Status->text()));
}

TEST_F(DecodeFormTest, ReplaysABlockBitByBitWithTheSymbolsOnTheWay) {
  TDecodeForm& window = OpenWithF8();
  // Seven bits split as 3 + 4 or 4 + 3. Starting with 00000 or 000000 would leave two bits or one,
  // which is no code.
  Read(window, "0000000");  // SPACE N, or N SPACE
  EXPECT_EQ(window.ResultValues[0]->Text(), "2");
  ASSERT_EQ(window.TrackBar1->Max(), 7);
  window.Pages->SetActivePageIndex(1);
  Settle();
  window.TrackBar1->setFocus();
  QTest::keyClick(window.TrackBar1, Qt::Key_Home);
  EXPECT_EQ(window.SoFarView->Text(), "");
  // Home stands before the first bit, so six steps end at bit 6: SPACE took bits 1 to 3 and the
  // path holds bits 4 to 6.
  for (int i = 0; i < 6; ++i) QTest::keyClick(window.TrackBar1, Qt::Key_Right);
  Settle();
  EXPECT_EQ(window.StepValues[0]->Text(), "6 von 7");
  EXPECT_EQ(window.StepValues[1]->Text(), "000 = SPACE");
  EXPECT_EQ(window.StepValues[2]->Text(),
            "000 = SPACE auf dem Weg zu 0000 = N: Hier könnte die Lesart das Zeichen beenden oder "
            "weitergehen; sie liest N."_win1252);
  EXPECT_EQ(window.SoFarView->Text(), " ");
  EXPECT_TRUE(Told(window).startsWith("Bit 6 von 7: 0, Pfad 000 = SPACE"));
  QTest::keyClick(window.TrackBar1, Qt::Key_End);
  Settle();
  // Bit 7 completes 0000, and only now does N join the text.
  EXPECT_EQ(window.SoFarView->Text(), " N");
  EXPECT_EQ(Told(window), "Bit 7 von 7: 0, Pfad 0000 = N");
}

TEST_F(DecodeFormTest, DeclinesAPasteBeyondTheLongestCodeString) {
  TDecodeForm& window = OpenWithF8();
  // The longest accepted length and one more, to pin the limit from both sides.
  for (const int length : {458738, 458739}) {
    SCOPED_TRACE(length);
    window.Input->SetText("001");
    Flush();
    QGuiApplication::clipboard()->setText(QString(length, u'0'));
    window.Input->setFocus();
    // With everything selected the paste replaces 001; added to it, even the accepted length would
    // go over the limit.
    QTest::keyClick(window.Input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Input, Qt::Key_V, Qt::ControlModifier);
    // Set up before the events run, because a message box opened by them would otherwise wait for
    // a user.
    const auto box = test_support::AnswerNextMessageBox();
    QCoreApplication::processEvents();
    const std::optional<BoxSeen> seen = AsWin1252(*box);
    if (length == 458738) {
      EXPECT_FALSE(seen.has_value());
      EXPECT_EQ(window.Input->Text().size(), 458738U);
    } else {
      ASSERT_TRUE(seen.has_value());
      EXPECT_EQ(seen->Title, "Achtung");
      EXPECT_EQ(seen->Text, kBitsTooLongMessage);
      // A declined paste leaves even the selected text in place.
      EXPECT_EQ(window.Input->Text(), "001");
    }
  }
}

}  // namespace
}  // namespace ui::testing
