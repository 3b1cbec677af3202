// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens: every control's place, caption, state, font and
// colours, the filled code-table grid, the sample text, and what resizing
// moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/status_panel.h"
#include "tests/ui/form_fixture.h"
#include "ui/sample_text.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

// Adds nothing to FormTest except a suite name of its own. The expected values are mostly literals
// written out here, so a change to the window's layout or texts has to be repeated in this suite.
class MainFormTest : public FormTest {};

TEST_F(MainFormTest, WindowCaptionAndClientArea) {
  // The caption is compared as Windows-1252 bytes, where "ä" is a single byte, hence the literal
  // suffix. The space at its end belongs to the caption.
  EXPECT_EQ(form_->Caption(), "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  EXPECT_EQ(form_->width(), 1126);
  EXPECT_EQ(form_->height(), 618);
}

// A font as a control asks for it, with the text and background colours it
// sets; invalid colours are the style's. A control without a font of its own
// shows the window's.
struct Look {
  const char* family;
  // Compared with QFont::pixelSize(), which is -1 for a font set in points, so the controls must
  // set their sizes in pixels.
  int pixels;
  bool bold;
  bool italic;
  // The {} in a row makes an invalid QColor, and the test then skips that colour instead of
  // expecting the style's.
  QColor text;
  QColor background;
};

// Every control of the window: its container, its place and size, whether it
// is enabled, its caption and its font and colours, written out as the
// window must show them. A width and height of 0: a static text, sized to
// its caption.
struct Place {
  const char* name;
  // A key of the Controls map that names the direct parent. The left and top below are relative to
  // it, not to the window.
  const char* parent;
  int left;
  int top;
  // The test looks at the width alone to tell a static text from a control of fixed size.
  int width;
  int height;
  bool enabled;
  // Windows-1252, a button's with its '&'; none for a control without.
  std::optional<std::string_view> caption;
  Look look;
};

// Laid out by hand: one control a row, its values in columns.
// clang-format off
std::vector<Place> ExpectedPlaces() {
  const QColor maroon(128, 0, 0);
  const QColor green(0, 128, 0);
  const QColor red(255, 0, 0);
  const QColor navy(0, 0, 128);
  const QColor yellow(255, 255, 0);
  const QColor white(255, 255, 255);
  const Look window{"MS Sans Serif", 11, false, false, {}, {}};
  const Look times13{"Times New Roman", 13, true, true, {}, {}};
  const Look courier16{"Courier New", 16, true, false, {}, {}};
  // Rows are looked up by name, so their order has no effect. A new control needs a row here and
  // an entry in Controls, or the count check fails.
  return {
      {"Panel1", "TForm1", 16, 16, 1097, 569, true, std::nullopt, window},
      {"GroupBox1", "Panel1", 8, 56, 697, 369, true, "Ein- und Ausgabe Parameter", window},
      {"GroupBox2", "Panel1", 8, 432, 697, 129, true, "Ablaufsteuerung", window},
      {"GroupBox3", "Panel1", 720, 56, 345, 505, true, "Codierungstabelle berechnen", window},
      {"StaticText5", "Panel1", 8, 16, 0, 0, true,
       "Tavik-Codierung mit vereinfachtem ASCII-Zeichensatz und Bitmuster",
       {"Times New Roman", 19, true, true, maroon, {}}},
      {"StaticText1", "Panel1", 632, 24, 0, 0, true, "Begonnen am: ", times13},
      {"StaticText3", "Panel1", 720, 24, 0, 0, true, "21.6.2026 ",
       {"Times New Roman", 13, true, true, green, {}}},
      {"StaticText2", "Panel1", 840, 24, 0, 0, true, "Aktueller Arbeitsstand:", times13},
      {"StaticText4", "Panel1", 984, 24, 0, 0, true, "22.6.2026 ",
       {"Times New Roman", 13, true, true, red, {}}},
      {"StaticText6", "GroupBox1", 8, 16, 0, 0, true,
       "... zugelassen sind ausschließlich Zeichen aus dem ANSI-Codesaatz (ASCII 255)"_win1252,
       {"Times New Roman", 13, true, true, red, {}}},
      {"StaticText8", "GroupBox1", 464, 16, 0, 0, true, "bereinigte Zeichenzahl",
       {"Times New Roman", 13, true, true, green, {}}},
      {"Edit1", "GroupBox1", 608, 16, 81, 21, false, std::nullopt, window},
      {"Memo1", "GroupBox1", 8, 48, 681, 137, true, std::nullopt,
       {"Courier New", 16, true, false, yellow, navy}},
      {"BitBtn3", "GroupBox1", 8, 192, 193, 25, true, "Eingabetext löschen"_win1252, window},
      {"BitBtn4", "GroupBox1", 216, 192, 193, 25, true, "Eingabetext bereigen", window},
      {"StaticText7", "GroupBox1", 424, 200, 0, 0, true,
       "bereinigter Zeichensatz: A bis Z sowie  Space , . : - #", window},
      {"Memo2", "GroupBox1", 8, 224, 673, 137, true, std::nullopt,
       {"Courier New", 16, true, false, white, green}},
      {"BitBtn2", "GroupBox2", 8, 24, 193, 25, false, "Codesatz generieren", window},
      {"BitBtn6", "GroupBox2", 216, 24, 193, 25, false, "&Wiederholen", window},
      {"StaticText9", "GroupBox2", 472, 24, 0, 0, true, "Anzahl der Ausgabe-Bits:", window},
      {"Edit2", "GroupBox2", 608, 24, 73, 26, false, std::nullopt, courier16},
      {"BitBtn5", "GroupBox2", 8, 56, 193, 25, false, "Blocksatz schalten", window},
      {"BitBtn1", "GroupBox2", 8, 88, 193, 25, true, "S&chließen"_win1252, window},
      {"StringGrid1", "GroupBox3", 8, 32, 321, 457, true, std::nullopt,
       {"Courier New", 19, true, false, {}, {}}},
      {"StatusBar1", "TForm1", 0, 599, 1126, 19, true, std::nullopt, window},
  };
}
// clang-format on

// The window's controls by name.
std::map<std::string, QWidget*> Controls(TForm1& f) {
  // The window itself is in the map so that rows can name it as their parent. It has no row of its
  // own, which is why the map holds one entry more than the table.
  return {{"TForm1", &f},
          {"Panel1", f.Panel1},
          {"GroupBox1", f.GroupBox1},
          {"GroupBox2", f.GroupBox2},
          {"GroupBox3", f.GroupBox3},
          {"StaticText1", f.StaticText1},
          {"StaticText2", f.StaticText2},
          {"StaticText3", f.StaticText3},
          {"StaticText4", f.StaticText4},
          {"StaticText5", f.StaticText5},
          {"StaticText6", f.StaticText6},
          {"StaticText7", f.StaticText7},
          {"StaticText8", f.StaticText8},
          {"StaticText9", f.StaticText9},
          {"Edit1", f.Edit1},
          {"Edit2", f.Edit2},
          {"Memo1", f.Memo1},
          {"Memo2", f.Memo2},
          {"BitBtn1", f.BitBtn1},
          {"BitBtn2", f.BitBtn2},
          {"BitBtn3", f.BitBtn3},
          {"BitBtn4", f.BitBtn4},
          {"BitBtn5", f.BitBtn5},
          {"BitBtn6", f.BitBtn6},
          {"StringGrid1", f.StringGrid1},
          {"StatusBar1", f.StatusBar1}};
}

// What a control shows as its caption, in Windows-1252; none for a control
// without one.
std::optional<std::string> CaptionOf(const QWidget& control) {
  // The button hands out its caption as it is, with the '&' of its mnemonic. The titles and label
  // texts below are QStrings and have to be converted first.
  if (const auto* button = dynamic_cast<const platform::TBitBtn*>(&control))
    return button->Caption();
  if (const auto* box = qobject_cast<const QGroupBox*>(&control))
    return platform::ToWin1252(box->title());
  if (const auto* text = qobject_cast<const QLabel*>(&control))
    return platform::ToWin1252(text->text());
  // The panel, edits, memos, grid and status bar are expected to end here. No caption is not the
  // same as an empty one: the comparison tells them apart.
  return std::nullopt;
}

TEST_F(MainFormTest, ControlsSitAtTheirPlacesWithTheirCaptionsAndLooks) {
  const std::map<std::string, QWidget*> controls = Controls(*form_);
  // The table has 25 rows and the map 26 entries, the window included.
  const std::vector<Place> places = ExpectedPlaces();
  // Every control of the window has its row.
  ASSERT_EQ(places.size() + 1, controls.size());
  for (const Place& c : places) {
    SCOPED_TRACE(c.name);
    // at() throws on an unknown name, so a misspelt row is reported here first.
    ASSERT_EQ(controls.count(c.name), 1U);
    const QWidget& control = *controls.at(c.name);
    EXPECT_EQ(control.parentWidget(), controls.at(c.parent));
    EXPECT_EQ(control.pos(), QPoint(c.left, c.top));
    // The size of a static text depends on the fonts of the machine, so it is checked against the
    // control's own hint instead of fixed numbers.
    if (c.width == 0) {
      // A static text: sized to its caption, and never focused.
      EXPECT_EQ(control.size(), control.sizeHint());
      EXPECT_EQ(control.focusPolicy(), Qt::NoFocus);
    } else {
      EXPECT_EQ(control.size(), QSize(c.width, c.height));
    }
    // isEnabled() is also false when a container is disabled, so a row with true vouches for its
    // parents too.
    EXPECT_EQ(control.isEnabled(), c.enabled);
    EXPECT_EQ(CaptionOf(control),
              c.caption ? std::optional<std::string>(*c.caption) : std::nullopt);
    if (const auto* button = dynamic_cast<const platform::TBitBtn*>(&control)) {
      EXPECT_FALSE(button->icon().isNull());
    }

    const QFont font = control.font();
    // family() is the name that was asked for, not the font the system found for it, so this holds
    // on machines that lack "MS Sans Serif".
    EXPECT_EQ(font.family().toStdString(), c.look.family);
    EXPECT_EQ(font.pixelSize(), c.look.pixels);
    EXPECT_EQ(font.bold(), c.look.bold);
    EXPECT_EQ(font.italic(), c.look.italic);
    const QPalette palette = control.palette();
    if (c.look.text.isValid()) {
      // Labels, text fields and buttons draw their text with different palette roles. Checking all
      // three spares the table a column for the role.
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(palette.color(QPalette::Active, role), c.look.text) << "role " << role;
    }
    if (c.look.background.isValid()) {
      EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), c.look.background);
    }
  }
}

TEST_F(MainFormTest, GridListsTheCodeTableWithAnEmptyCountColumn) {
  platform::TStringGrid& grid = *form_->StringGrid1;
  ASSERT_EQ(grid.ColCount(), 4);
  // One heading row and 32 symbols.
  ASSERT_EQ(grid.RowCount(), 33);
  EXPECT_EQ(grid.Cell(0, 0), "Index");
  EXPECT_EQ(grid.Cell(1, 0), "Zeichen");
  EXPECT_EQ(grid.Cell(2, 0), "Anzahl");
  EXPECT_EQ(grid.Cell(3, 0), "Binär"_win1252);
  // Ranks start at 1 and equal the grid row, since row 0 holds the headings. Cell takes the column
  // first, then the row.
  for (unsigned rank = 1; rank <= coding::kSymbolCount; ++rank) {
    const int row = static_cast<int>(rank);
    const coding::CodeEntry& entry = coding::EntryByRank(rank);
    EXPECT_EQ(grid.Cell(0, row), std::to_string(rank));
    EXPECT_EQ(grid.Cell(1, row), entry.Label);
    EXPECT_EQ(grid.Cell(2, row), "");
    EXPECT_EQ(grid.Cell(3, row), entry.Code);
  }
  // The loop takes what it expects from the coding table itself. These two literals pin the last
  // row independently of it.
  EXPECT_EQ(grid.Cell(1, 32), "#");
  EXPECT_EQ(grid.Cell(3, 32), "010001");
}

TEST_F(MainFormTest, StatusBarHasSevenPanelsWithTwoFixedTexts) {
  platform::TStatusBar& bar = *form_->StatusBar1;
  ASSERT_EQ(bar.PanelCount(), 7);
  const char* texts[] = {"Zeichenzahl bereinigt", "", "Anzahl der Ausgabe-Bits:", "", "", "", ""};
  // Only six widths for seven panels: the last one takes up the rest of the bar, so it has just a
  // lower bound below.
  const int widths[] = {150, 50, 150, 50, 50, 50};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bar.PanelText(i), texts[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(test_support::StatusPanel(bar, i)->width(), widths[i]) << i;
  EXPECT_GE(test_support::StatusPanel(bar, 6)->width(), 50);
  EXPECT_TRUE(bar.isSizeGripEnabled());
}

TEST_F(MainFormTest, GroupBoxCaptionLinesRunAboveEveryControlInside) {
  for (platform::TGroupBox* box : {form_->GroupBox1, form_->GroupBox2, form_->GroupBox3}) {
    SCOPED_TRACE(box->title().toStdString());
    // A child may start at FrameTop() + 2 at the earliest, because the check asks for more than
    // this value.
    const int line_bottom = box->FrameTop() + 1;
    // Only direct children count: y() is relative to the parent, so that of a deeper widget could
    // not be compared with the box's line.
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GT(child->y(), line_bottom) << child->metaObject()->className();
    }
  }
}

TEST_F(MainFormTest, SampleTextHasTheAdvertisedShape) {
  const std::vector<std::string>& lines = SampleText();
  ASSERT_EQ(lines.size(), 29u);
  std::size_t characters = 0;
  int space_ends = 0;
  int hyphen_ends = 0;
  for (const std::string& line : lines) {
    characters += line.size();
    // The comparison adds 0 or 1. back() needs a character to return, so no sample line may be
    // empty.
    space_ends += line.back() == ' ';
    hyphen_ends += line.back() == '-';
  }
  EXPECT_EQ(characters, 1666u);
  // With the 2 hyphens below, 24 of the 29 lines end in a space or a hyphen; the other 5 end in
  // something else.
  EXPECT_EQ(space_ends, 22);
  EXPECT_EQ(hyphen_ends, 2);
  // The memo joins the lines with CR LF.
  EXPECT_EQ(form_->Memo1->Text().size(), 1666u + 2 * 28);
  EXPECT_EQ(form_->Memo1->Text().substr(0, 8), "Berlin, ");
}

TEST_F(MainFormTest, ResizingMovesOnlyTheStatusBar) {
  // Copies, taken before the resize, so the checks below compare old places with new ones.
  const QRect panel = form_->Panel1->geometry();
  const QRect grid = form_->StringGrid1->geometry();
  form_->resize(1400, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Panel1->geometry(), panel);
  EXPECT_EQ(form_->StringGrid1->geometry(), grid);
  // The bar keeps its height of 19 at the lower edge: 800 - 19 = 781, as 618 - 19 = 599 at the
  // opening size.
  EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, 781, 1400, 19));
  // The window grew by 1400 - 1126 = 274 pixels and the first six panels have fixed widths, so the
  // last one must have gained most of that.
  EXPECT_GT(test_support::StatusPanel(*form_->StatusBar1, 6)->width(), 50 + 200);
}

// These controls show no caption of their own, so the accessible name is what a screen reader has
// to announce them by.
TEST_F(MainFormTest, TextControlsHaveGermanAccessibleNames) {
  EXPECT_EQ(form_->Memo1->accessibleName(), "Eingabetext");
  EXPECT_EQ(form_->Memo2->accessibleName(), "Ausgabe-Code");
  EXPECT_EQ(form_->Edit1->accessibleName(), "bereinigte Zeichenzahl");
  EXPECT_EQ(form_->Edit2->accessibleName(), "Anzahl der Ausgabe-Bits");
  EXPECT_EQ(form_->StringGrid1->accessibleName(), "Codierungstabelle");
}

// Saves the window at start and after a generate for the README; the
// pictures are looked at by a person, so the test only checks they exist.
TEST_F(MainFormTest, SavesScreenshotsAtStartAndAfterGenerate) {
  // The macro has to expand to a string literal, because QStringLiteral takes nothing else.
  const QString folder = QStringLiteral(TAVIK_SCREENSHOT_DIR);
  // mkpath also succeeds when the folder already exists, so the test can run again and write over
  // its pictures.
  ASSERT_TRUE(QDir().mkpath(folder));
  Flush();
  // save() picks the image format from the file's suffix and returns false if it can't write.
  EXPECT_TRUE(form_->grab().save(folder + "/start.png"));
  // "Codesatz generieren" is off when the window opens, so the clean has to come before the press.
  Clean();
  Press(form_->BitBtn2);
  Flush();
  EXPECT_TRUE(form_->grab().save(folder + "/generated.png"));
}

}  // namespace
}  // namespace ui::testing
