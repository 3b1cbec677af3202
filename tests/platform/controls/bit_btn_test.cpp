// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/bit_btn.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

#include "platform/controls/form.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/active_window.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/utf8.h"

namespace platform {
namespace {

// Each row sets the kind before the caption, so the later caption decides the text and mnemonic
// while the picture still comes from the kind. A bkOK button captioned "&ändern" therefore answers
// to Alt+Ä and keeps an icon.
TEST(BitBtnKindTest, KindGivesCaptionMnemonicAndPictureUnlessTheButtonHasItsOwnCaption) {
  const struct {
    TBitBtnKind kind;
    std::string_view own_caption;  // Windows-1252
    const char8_t* shown;          // UTF-8, with the '&'
    // A single '&' marks the letter after it, while '&&' stands for a literal ampersand, so "Ja &&
    // &nein" gives Alt+N.
    Qt::Key mnemonic;              // with Alt; 0 for none
  } kCases[] = {
      {TBitBtnKind::bkRetry, "", u8"&Wiederholen", Qt::Key_W},
      {TBitBtnKind::bkClose, "", u8"S&chließen", Qt::Key_C},
      {TBitBtnKind::bkOK, "", u8"OK", Qt::Key(0)},
      {TBitBtnKind::bkCancel, "", u8"Abbrechen", Qt::Key(0)},
      {TBitBtnKind::bkIgnore, "", u8"&Ignorieren", Qt::Key_I},
      {TBitBtnKind::bkOK, "Eingabetext bereigen", u8"Eingabetext bereigen", Qt::Key(0)},
      {TBitBtnKind::bkCancel, "Eingabetext löschen"_win1252, u8"Eingabetext löschen", Qt::Key(0)},
      {TBitBtnKind::bkIgnore, "Code-Gruppen schalten", u8"Code-Gruppen schalten", Qt::Key(0)},
      {TBitBtnKind::bkRetry, "Ja && &nein", u8"Ja && &nein", Qt::Key_N},
      {TBitBtnKind::bkOK, "&ändern"_win1252, u8"&ändern", Qt::Key_Adiaeresis},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(test_support::Utf8(c.shown));
    TBitBtn button(nullptr);
    button.SetKind(c.kind);
    button.SetCaption(c.own_caption);
    EXPECT_EQ(button.text().toStdString(), test_support::Utf8(c.shown));
    // Key 0 must be compared with an empty sequence, since Alt combined with 0 would not equal
    // one.
    EXPECT_EQ(button.Mnemonic(),
              c.mnemonic == 0 ? QKeySequence() : QKeySequence(Qt::AltModifier | c.mnemonic));
    // A null icon would yield an empty pixmap, so the size also proves that there is a picture.
    EXPECT_EQ(button.icon().pixmap(18, 18).size(), QSize(18, 18));
  }
  // Without SetKind there is no picture.
  TBitBtn custom(nullptr);
  EXPECT_TRUE(custom.icon().isNull());
}

class BitBtnTest : public ::testing::Test {
 protected:
  BitBtnTest() {
    form_.resize(400, 100);
    button_.SetBounds(8, 8, 193, 25);
    button_.SetKind(TBitBtnKind::bkRetry);
    button_.OnClick = [this] { ++clicks_; };
    other_.SetBounds(208, 8, 193, 25);
    // The form must be active before keys are sent, because Qt matches mnemonics against the
    // active window. EXPECT is used since ASSERT cannot return from a constructor.
    EXPECT_TRUE(test_support::ShowActive(form_));
  }

  TForm form_;
  // form_ is the parent of both buttons, so it must stay declared before them.
  TBitBtn& button_ = *new TBitBtn(&form_);
  TBitBtn& other_ = *new TBitBtn(&form_);
  int clicks_ = 0;
};

TEST_F(BitBtnTest, EveryWayOfPressingClicksOnceAndNoneWhileDisabled) {
  const struct {
    const char* name;
    std::function<void(TBitBtn&)> press;
  } kWays[] = {
      {"mouse", [](TBitBtn& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
      {"space",
       [](TBitBtn& b) {
         b.setFocus();
         QTest::keyClick(&b, Qt::Key_Space);
       }},
      {"return",
       [](TBitBtn& b) {
         b.setFocus();
         QTest::keyClick(&b, Qt::Key_Return);
       }},
      {"alt with the mnemonic, focus elsewhere",
       [this](TBitBtn& b) {
         // With the focus on the other button, and the key sent to the window, only the mnemonic
         // of "&Wiederholen" can reach this one.
         other_.setFocus();
         QTest::keyClick(b.window(), Qt::Key_W, Qt::AltModifier);
       }},
      {"Click()", [](TBitBtn& b) { b.Click(); }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    // The previous way left the button disabled.
    button_.SetEnabled(true);
    clicks_ = 0;
    way.press(button_);
    EXPECT_EQ(clicks_, 1);

    // The count is not reset here, so a total still at 1 shows that the disabled button ignored
    // the second press.
    button_.SetEnabled(false);
    way.press(button_);
    EXPECT_EQ(clicks_, 1);
  }
}

TEST_F(BitBtnTest, CloseKindClosesTheFormInsteadOfRunningOnClick) {
  button_.SetKind(TBitBtnKind::bkOK);
  button_.Click();
  EXPECT_TRUE(form_.isVisible());

  button_.SetKind(TBitBtnKind::bkClose);
  // Alt+C comes from "S&chließen", the caption that the new kind brings along.
  QTest::keyClick(&form_, Qt::Key_C, Qt::AltModifier);
  EXPECT_FALSE(form_.isVisible());
  // The one click counted is that of the bkOK button above; closing added none.
  EXPECT_EQ(clicks_, 1);
}

TEST_F(BitBtnTest, FailureInOnClickIsShownInAGermanErrorBoxAndTheProgramGoesOn) {
  const struct {
    const char* name;
    std::function<void()> fail;
    const char8_t* message;  // UTF-8
  } kCases[] = {
      {"standard failure", [] { throw std::runtime_error("kaputt"); },
       u8"Ein unerwarteter Fehler ist aufgetreten: kaputt"},
      {"out of memory", [] { throw std::bad_alloc(); },
       u8"Nicht genügend Arbeitsspeicher für diesen Vorgang."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    // Counting before the throw shows that the handler was entered.
    button_.OnClick = [&] {
      ++clicks_;
      c.fail();
    };
    // This must precede the click, which does not return while the modal box is open.
    const auto seen = test_support::AnswerNextMessageBox();
    QTest::mouseClick(&button_, Qt::LeftButton);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "platform_tests");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->text, test_support::Utf8(c.message));
    EXPECT_EQ(seen->buttons, std::vector<std::string>{"OK"});

    // The new handler no longer throws or refers to this row. A count of 2 is the failed click
    // plus this one, so the button still works after the box.
    button_.OnClick = [this] { ++clicks_; };
    QTest::mouseClick(&button_, Qt::LeftButton);
    EXPECT_EQ(clicks_, 2);
  }
}

}  // namespace
}  // namespace platform
