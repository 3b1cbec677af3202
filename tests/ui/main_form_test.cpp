// The window as it opens: every control's place, text and state, the filled
// code-table grid, the sample text, and what resizing moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"
#include "ui/sample_text.h"

namespace ui::testing {
namespace {

using platform::operator""_win1252;

class MainFormTest : public FormTest {};

TEST_F(MainFormTest, WindowCaptionAndClientArea) {
  EXPECT_EQ(form_->Caption(), "Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  EXPECT_EQ(form_->width(), 1126);
  EXPECT_EQ(form_->height(), 618);
}

TEST_F(MainFormTest, ControlsSitAtTheirPlacesInTheirContainers) {
  struct Case {
    const char* name;
    QWidget* control;
    QWidget* container;
    QRect bounds;
    bool enabled;
  };
  TForm1& f = *form_;
  const Case cases[] = {
      {"Panel1", f.Panel1, &f, {16, 16, 1097, 569}, true},
      {"GroupBox1", f.GroupBox1, f.Panel1, {8, 56, 697, 369}, true},
      {"GroupBox2", f.GroupBox2, f.Panel1, {8, 432, 697, 129}, true},
      {"GroupBox3", f.GroupBox3, f.Panel1, {720, 56, 345, 505}, true},
      {"Edit1", f.Edit1, f.GroupBox1, {608, 16, 81, 21}, false},
      {"Memo1", f.Memo1, f.GroupBox1, {8, 48, 681, 137}, true},
      {"BitBtn3", f.BitBtn3, f.GroupBox1, {8, 192, 193, 25}, true},
      {"BitBtn4", f.BitBtn4, f.GroupBox1, {216, 192, 193, 25}, true},
      {"Memo2", f.Memo2, f.GroupBox1, {8, 224, 673, 137}, true},
      {"BitBtn2", f.BitBtn2, f.GroupBox2, {8, 24, 193, 25}, false},
      {"BitBtn6", f.BitBtn6, f.GroupBox2, {216, 24, 193, 25}, false},
      {"Edit2", f.Edit2, f.GroupBox2, {608, 24, 73, 26}, false},
      {"BitBtn5", f.BitBtn5, f.GroupBox2, {8, 56, 193, 25}, false},
      {"BitBtn1", f.BitBtn1, f.GroupBox2, {8, 88, 193, 25}, true},
      {"StringGrid1", f.StringGrid1, f.GroupBox3, {8, 32, 321, 457}, true},
      {"StatusBar1", f.StatusBar1, &f, {0, 599, 1126, 19}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->parentWidget(), c.container);
    EXPECT_EQ(c.control->geometry(), c.bounds);
    EXPECT_EQ(c.control->isEnabled(), c.enabled);
  }
}

TEST_F(MainFormTest, StaticTextsShowTheirCaptionsAtTheirPlaces) {
  struct Case {
    platform::TStaticText* text;
    QWidget* container;
    QPoint position;
    std::string_view caption;
  };
  TForm1& f = *form_;
  const Case cases[] = {
      {f.StaticText5,
       f.Panel1,
       {8, 16},
       "Tavik-Codierung mit vereinfachtem ASCII-Zeichensatz und Bitmuster"},
      {f.StaticText1, f.Panel1, {632, 24}, "Begonnen am: "},
      {f.StaticText3, f.Panel1, {720, 24}, "21.6.2026 "},
      {f.StaticText2, f.Panel1, {840, 24}, "Aktueller Arbeitsstand:"},
      {f.StaticText4, f.Panel1, {984, 24}, "22.6.2026 "},
      {f.StaticText6,
       f.GroupBox1,
       {8, 16},
       "... zugelassen sind ausschließlich Zeichen aus dem ANSI-Codesaatz (ASCII 255)"_win1252},
      {f.StaticText8, f.GroupBox1, {464, 16}, "bereinigte Zeichenzahl"},
      {f.StaticText7,
       f.GroupBox1,
       {424, 200},
       "bereinigter Zeichensatz: A bis Z sowie  Space , . : - #"},
      {f.StaticText9, f.GroupBox2, {472, 24}, "Anzahl der Ausgabe-Bits:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.text->parentWidget(), c.container);
    EXPECT_EQ(c.text->pos(), c.position);
    EXPECT_EQ(platform::ToWin1252(c.text->text()), c.caption);
    EXPECT_EQ(c.text->focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(MainFormTest, ButtonsShowTheirOwnOrTheirKindsCaptions) {
  TForm1& f = *form_;
  const std::pair<platform::TBitBtn*, std::string_view> cases[] = {
      {f.BitBtn3, "Eingabetext löschen"_win1252},
      {f.BitBtn4, "Eingabetext bereigen"},
      {f.BitBtn2, "Codesatz generieren"},
      {f.BitBtn5, "Blocksatz schalten"},
      {f.BitBtn6, "&Wiederholen"},
      {f.BitBtn1, "S&chließen"_win1252},
  };
  for (const auto& [button, caption] : cases) {
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_FALSE(button->icon().isNull()) << caption;
  }
}

TEST_F(MainFormTest, GridListsTheCodeTableWithAnEmptyCountColumn) {
  platform::TStringGrid& grid = *form_->StringGrid1;
  ASSERT_EQ(grid.ColCount(), 4);
  ASSERT_EQ(grid.RowCount(), 33);
  EXPECT_EQ(grid.Cell(0, 0), "Index");
  EXPECT_EQ(grid.Cell(1, 0), "Zeichen");
  EXPECT_EQ(grid.Cell(2, 0), "Anzahl");
  EXPECT_EQ(grid.Cell(3, 0), "Binär"_win1252);
  for (unsigned rank = 1; rank <= coding::kSymbolCount; ++rank) {
    const int row = static_cast<int>(rank);
    const coding::CodeEntry& entry = coding::EntryByRank(rank);
    EXPECT_EQ(grid.Cell(0, row), std::to_string(rank));
    EXPECT_EQ(grid.Cell(1, row), entry.Label);
    EXPECT_EQ(grid.Cell(2, row), "");
    EXPECT_EQ(grid.Cell(3, row), entry.Code);
  }
  EXPECT_EQ(grid.Cell(1, 32), "#");
  EXPECT_EQ(grid.Cell(3, 32), "010001");
}

TEST_F(MainFormTest, StatusBarHasSevenPanelsWithTwoFixedTexts) {
  platform::TStatusBar& bar = *form_->StatusBar1;
  ASSERT_EQ(bar.PanelCount(), 7);
  const char* texts[] = {"Zeichenzahl bereinigt", "", "Anzahl der Ausgabe-Bits:", "", "", "", ""};
  const int widths[] = {150, 50, 150, 50, 50, 50};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bar.PanelText(i), texts[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bar.PanelLabel(i)->width(), widths[i]) << i;
  EXPECT_GE(bar.PanelLabel(6)->width(), 50);
  EXPECT_TRUE(bar.isSizeGripEnabled());
}

TEST_F(MainFormTest, StatusBarPanelsSitWhereTheirWidthsPutThem) {
  const platform::TStatusBar& bar = *form_->StatusBar1;
  const struct {
    int left;
    int width;  // 0: to the size grip
  } panels[] = {{0, 150}, {150, 50}, {200, 150}, {350, 50}, {400, 50}, {450, 50}, {500, 0}};
  const QSizeGrip* grip = bar.findChild<QSizeGrip*>();
  ASSERT_NE(grip, nullptr);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const QRect panel = bar.PanelLabel(i)->geometry();
    EXPECT_EQ(panel.left(), panels[i].left);
    EXPECT_EQ(panel.top(), 0);
    EXPECT_EQ(panel.height(), bar.height());
    if (panels[i].width > 0) {
      EXPECT_EQ(panel.width(), panels[i].width);
    } else {
      EXPECT_EQ(panel.right() + 1, grip->geometry().left());
      EXPECT_EQ(grip->geometry().right(), bar.width() - 1);
    }
  }
}

TEST_F(MainFormTest, GroupBoxCaptionLinesRunAboveEveryControlInside) {
  for (platform::TGroupBox* box : {form_->GroupBox1, form_->GroupBox2, form_->GroupBox3}) {
    SCOPED_TRACE(box->title().toStdString());
    const int line_bottom = box->FrameTop() + 1;
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GT(child->y(), line_bottom) << child->metaObject()->className();
    }
  }
}

TEST_F(MainFormTest, ScrollBarsKeepTheApplicationsColoursInTheColouredMemos) {
  const QScrollBar* bars[] = {form_->Memo1->verticalScrollBar(), form_->Memo2->verticalScrollBar(),
                              form_->StringGrid1->verticalScrollBar()};
  for (const QScrollBar* bar : bars) {
    const QPalette application = QApplication::palette(bar);
    for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, QPalette::Button,
                      QPalette::Window, QPalette::Base}) {
      EXPECT_EQ(bar->palette().color(role), application.color(role)) << "role " << role;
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
    space_ends += line.back() == ' ';
    hyphen_ends += line.back() == '-';
  }
  EXPECT_EQ(characters, 1666u);
  EXPECT_EQ(space_ends, 22);
  EXPECT_EQ(hyphen_ends, 2);
  // The memo joins the lines with CR LF.
  EXPECT_EQ(form_->Memo1->Text().size(), 1666u + 2 * 28);
  EXPECT_EQ(form_->Memo1->Text().substr(0, 8), "Berlin, ");
}

TEST_F(MainFormTest, FontsResolveToMetricCompatibleFaces) {
  struct Case {
    QWidget* widget;
    const char* family;
    int pixels;
  };
  const Case cases[] = {
      {form_->Memo1, "Liberation Mono", 16},
      {form_->StringGrid1, "Liberation Mono", 19},
      {form_->StaticText5, "Liberation Serif", 19},
      {form_->BitBtn4, "Liberation Sans", 11},
  };
  for (const Case& c : cases) {
    const QFontInfo info(c.widget->font());
    EXPECT_EQ(info.family(), c.family);
    EXPECT_EQ(info.pixelSize(), c.pixels);
  }
}

TEST_F(MainFormTest, ResizingMovesOnlyTheStatusBar) {
  const QRect panel = form_->Panel1->geometry();
  const QRect grid = form_->StringGrid1->geometry();
  form_->resize(1400, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Panel1->geometry(), panel);
  EXPECT_EQ(form_->StringGrid1->geometry(), grid);
  EXPECT_EQ(form_->StatusBar1->geometry(), QRect(0, 781, 1400, 19));
  EXPECT_GT(form_->StatusBar1->PanelLabel(6)->width(), 50 + 200);
}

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
  const QString folder = QStringLiteral(TAVIK_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Flush();
  EXPECT_TRUE(form_->grab().save(folder + "/start.png"));
  Clean();
  Press(form_->BitBtn2);
  Flush();
  EXPECT_TRUE(form_->grab().save(folder + "/generated.png"));
}

}  // namespace
}  // namespace ui::testing
