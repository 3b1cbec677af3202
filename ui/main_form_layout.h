// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as data, the rows a form file holds: where each control
// sits in which container, its caption, font and colours, and which handler
// a button's click runs. TForm1 builds itself from these rows, and the copy
// of the main window in plain Qt widgets that times the start-up
// (bench/plain_form_window.cpp) builds the same window from the same rows.
#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "platform/controls/font.h"
#include "platform/pictures/bit_btn_kind.h"
#include "platform/text/win1252_literal.h"
#include "ui/button_captions.h"
#include "ui/colours.h"
#include "ui/main_form.h"

namespace ui::layout {

using platform::operator""_win1252;

// A place in pixels inside the container; for the form, its place on the
// screen and the size of its client area.
struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

using ui::kGreen;
using ui::kMaroon;
using ui::kNavy;
using ui::kRed;
using ui::kWhite;
using ui::kYellow;
using ui::Rgb;
using ui::ToQColor;

// A font as the form names it; without a family, the window's own font.
struct FontSpec {
  std::string_view family;
  int pixels = 11;
  bool bold = false;
  bool italic = false;
  std::optional<Rgb> colour;  // none: the system's window-text colour
};

constexpr FontSpec TimesBoldItalic(int pixels, std::optional<Rgb> colour = std::nullopt) {
  return {platform::kTimesNewRoman, pixels, true, true, colour};
}
constexpr FontSpec CourierBold(int pixels, std::optional<Rgb> colour = std::nullopt) {
  return {platform::kCourierNew, pixels, true, false, colour};
}
inline constexpr FontSpec kWindowFont{};

inline platform::TFont ToTFont(const FontSpec& font) {
  if (font.family.empty()) return platform::WindowFont();
  return {std::string(font.family), font.pixels, font.bold, font.italic,
          font.colour ? ToQColor(*font.colour) : QColor()};
}

// The controls that hold others.
enum class Container { kPanel1, kGroupBox1, kGroupBox2, kGroupBox3 };

inline constexpr Bounds kForm{254, 116, 1126, 618};
inline constexpr Bounds kPanel1{16, 16, 1097, 569};

// In Panel1.
struct GroupBoxRow {
  platform::TGroupBox* TForm1::*member;
  Bounds bounds;
  std::string_view caption;
};
inline constexpr GroupBoxRow kGroupBoxes[] = {
    {&TForm1::GroupBox1, {8, 56, 697, 369}, "Ein- und Ausgabe Parameter"},
    {&TForm1::GroupBox2, {8, 432, 697, 129}, "Ablaufsteuerung"},
    {&TForm1::GroupBox3, {720, 56, 345, 505}, "Codierungstabelle berechnen"},
};

// Each sized to its caption.
struct TextRow {
  platform::TStaticText* TForm1::*member;
  Container container;
  int left;
  int top;
  std::string_view caption;
  FontSpec font;
};
inline constexpr TextRow kTexts[] = {
    {&TForm1::StaticText5, Container::kPanel1, 8, 16,
     "Tavik-Codierung mit vereinfachtem ASCII-Zeichensatz und Bitmuster",
     TimesBoldItalic(19, kMaroon)},
    {&TForm1::StaticText1, Container::kPanel1, 632, 24, "Begonnen am: ", TimesBoldItalic(13)},
    {&TForm1::StaticText3, Container::kPanel1, 720, 24, "21.6.2026 ", TimesBoldItalic(13, kGreen)},
    {&TForm1::StaticText2, Container::kPanel1, 840, 24,
     "Aktueller Arbeitsstand:", TimesBoldItalic(13)},
    {&TForm1::StaticText4, Container::kPanel1, 984, 24, "22.6.2026 ", TimesBoldItalic(13, kRed)},
    {&TForm1::StaticText6, Container::kGroupBox1, 8, 16,
     "... zugelassen sind ausschließlich Zeichen aus dem ANSI-Codesaatz (ASCII 255)"_win1252,
     TimesBoldItalic(13, kRed)},
    {&TForm1::StaticText8, Container::kGroupBox1, 464, 16, "bereinigte Zeichenzahl",
     TimesBoldItalic(13, kGreen)},
    {&TForm1::StaticText7, Container::kGroupBox1, 424, 200,
     "bereinigter Zeichensatz: A bis Z sowie  Space , . : - #", kWindowFont},
    {&TForm1::StaticText9, Container::kGroupBox2, 472, 24, "Anzahl der Ausgabe-Bits:", kWindowFont},
};

// The memos (background, then font with its text colour) and the counts.
struct MemoLook {
  Bounds bounds;
  Rgb colour;
  FontSpec font;
};
// In GroupBox1.
inline constexpr Bounds kEdit1{608, 16, 81, 21};
inline constexpr MemoLook kMemo1{{8, 48, 681, 137}, kNavy, CourierBold(16, kYellow)};
inline constexpr MemoLook kMemo2{{8, 224, 673, 137}, kGreen, CourierBold(16, kWhite)};
// In GroupBox2.
inline constexpr Bounds kEdit2{608, 24, 73, 26};
inline constexpr FontSpec kEdit2Font = CourierBold(16);

struct ButtonRow {
  platform::TBitBtn* TForm1::*member;
  Container container;
  Bounds bounds;
  platform::TBitBtnKind kind;
  std::string_view caption;  // empty: the kind's caption
  bool enabled;
  void (TForm1::*handler)();
};
// Listed in the window's order, which decides the default button that
// Enter reaches: "Eingabetext bereigen" before "Codesatz generieren".
inline constexpr ButtonRow kButtons[] = {
    {&TForm1::BitBtn3,
     Container::kGroupBox1,
     {8, 192, 193, 25},
     platform::TBitBtnKind::bkCancel,
     "Eingabetext löschen"_win1252,
     true,
     &TForm1::BitBtn3Click},
    {&TForm1::BitBtn4,
     Container::kGroupBox1,
     {216, 192, 193, 25},
     platform::TBitBtnKind::bkOK,
     kCleanButtonCaption,
     true,
     &TForm1::BitBtn4Click},
    {&TForm1::BitBtn2,
     Container::kGroupBox2,
     {8, 24, 193, 25},
     platform::TBitBtnKind::bkOK,
     kGenerateButtonCaption,
     false,
     &TForm1::BitBtn2Click},
    {&TForm1::BitBtn6,
     Container::kGroupBox2,
     {216, 24, 193, 25},
     platform::TBitBtnKind::bkRetry,
     "",
     false,
     &TForm1::BitBtn6Click},
    {&TForm1::BitBtn5,
     Container::kGroupBox2,
     {8, 56, 193, 25},
     platform::TBitBtnKind::bkIgnore,
     "Blocksatz schalten",
     false,
     &TForm1::BitBtn5Click},
    {&TForm1::BitBtn1,
     Container::kGroupBox2,
     {8, 88, 193, 25},
     platform::TBitBtnKind::bkClose,
     "",
     true,
     nullptr},
};

// In GroupBox3: the code table, its fixed row the heads.
struct GridLook {
  Bounds bounds;
  int columns;
  int rows;
  int col_width;
  int row_height;
  FontSpec font;
  std::string_view heads[4];
};
inline constexpr GridLook kStringGrid1{{8, 32, 321, 457},
                                       4,
                                       33,
                                       70,
                                       25,
                                       CourierBold(19),
                                       {"Index", "Zeichen", "Anzahl", "Binär"_win1252}};

// Along the form's bottom edge: the panels' widths and fixed texts.
inline constexpr Bounds kStatusBar1{0, 599, 1126, 19};
inline constexpr int kStatusPanelWidths[] = {150, 50, 150, 50, 50, 50, 50};
inline constexpr std::string_view kStatusPanelTexts[] = {
    "Zeichenzahl bereinigt", "", "Anzahl der Ausgabe-Bits:", "", "", "", ""};

// The left edge of a container, from the form's client area's left.
constexpr int ContainerLeft(Container container) {
  switch (container) {
    case Container::kPanel1: return kPanel1.left;
    case Container::kGroupBox1: return kPanel1.left + kGroupBoxes[0].bounds.left;
    case Container::kGroupBox2: return kPanel1.left + kGroupBoxes[1].bounds.left;
    case Container::kGroupBox3: return kPanel1.left + kGroupBoxes[2].bounds.left;
  }
  return 0;
}

// The right edge of the buttons, from the form's client area's left.
constexpr int ButtonsRight() {
  int right = 0;
  for (const ButtonRow& button : kButtons) {
    const int end = ContainerLeft(button.container) + button.bounds.left + button.bounds.width;
    right = right > end ? right : end;
  }
  return right;
}

}  // namespace ui::layout
