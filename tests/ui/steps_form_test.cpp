// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The step window through the real main window: when it opens (F7 and the
// three context menus, only once a clean has run), the sample text's steps
// against the engine's own reports, the slider's keys, playing, what a step
// shows and what a screen reader hears, how the window follows the main
// window's commands, and that the main window stays as it was.
#include "ui/steps_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "engine/coding.h"
#include "platform/controls/announcement.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "tests/ui/form_fixture.h"

namespace ui::testing {

using platform::operator""_win1252;
namespace {

// The working texts the engine reports when it cleans `input`, in order.
std::vector<std::string> CleanReports(std::string_view input) {
  std::vector<std::string> reports;
  coding::CleanText(input,
                    [&reports](const coding::CleanStep& step) { reports.emplace_back(step.Text); });
  return reports;
}

class StepsFormTest : public FormTest {
 protected:
  // Gives `widget` of the main window the focus, with the main window active.
  void FocusMain(QWidget* widget) {
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(widget->hasFocus());
  }
  void PressF7(QWidget* focus) {
    FocusMain(focus);
    QTest::keyClick(focus, Qt::Key_F7);
    Settle();
  }
  // The step window as a user finds it: the window titled "Schritte"; null
  // before it is first opened.
  static TStepsForm* StepsWindow() { return TopLevelWindow<TStepsForm>(kStepsCaption); }
  static TStepsForm* Shown() {
    TStepsForm* steps = StepsWindow();
    return steps != nullptr && steps->isVisible() ? steps : nullptr;
  }
  TStepsForm& OpenWithF7() {
    PressF7(form_->Memo1);
    EXPECT_NE(Shown(), nullptr);
    return *StepsWindow();
  }
  void CloseIfShown() {
    if (TStepsForm* open = Shown()) open->close();
    Settle();
  }

  // A control's context menu as a user opens it; null when none opened.
  QMenu* OpenMenu(QWidget* control) {
    FocusMain(control);
    if (control == form_->StringGrid1) {
      QTest::keyClick(control, Qt::Key_Menu);
    } else {
      QWidget* viewport = static_cast<QAbstractScrollArea*>(control)->viewport();
      const QPoint at(20, 20);
      QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
      QApplication::sendEvent(viewport, &click);
    }
    QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QAction* StepsEntry(QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->text() == "Schritte ...") return action;
    }
    ADD_FAILURE() << "no entry \"Schritte ...\"";
    return nullptr;
  }
  void CloseMenu(QMenu* menu) {
    menu->close();
    QCoreApplication::processEvents();
  }
  std::vector<QWidget*> MenuControls() const {
    return {form_->Memo1, form_->Memo2, form_->StringGrid1};
  }

  void Key(TStepsForm& steps, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(steps.TrackBar1, key, modifiers);
    Settle();
  }
  // What a screen reader was told last by the step window.
  static QString Told(TStepsForm& steps) {
    auto* place = steps.TrackBar1->findChild<platform::Announcement*>();
    if (place == nullptr || !place->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(place)->text(QAccessible::Name);
  }
  static std::vector<std::string> Values(const std::array<platform::TEdit*, 5>& values) {
    std::vector<std::string> texts;
    for (const platform::TEdit* value : values) texts.push_back(value->Text());
    return texts;
  }
  static QString Marked(const platform::TTextView& view) {
    const QList<QTextEdit::ExtraSelection> marks = view.extraSelections();
    return marks.isEmpty() ? QString() : marks[0].cursor.selectedText();
  }
};

TEST_F(StepsFormTest, OpensOnlyOnceACleanHasRun) {
  struct Stage {
    const char* name;
    std::function<void()> step;
    bool opens;
  };
  const Stage stages[] = {
      {"start", [] {}, false},
      {"empty input refused",
       [this] {
         SetInput("");
         ASSERT_TRUE(Clean().has_value());
       },
       false},
      {"generated without a clean", [this] { Press(form_->BitBtn2); }, false},
      {"cleaned",
       [this] {
         SetInput("Größe 3!"_win1252);
         Clean();
       },
       true},
      {"generated", [this] { Press(form_->BitBtn2); }, true},
      // The steps of the last clean stay for the class to look at again.
      {"reset", [this] { Press(form_->BitBtn6); }, true},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    CloseIfShown();
    stage.step();
    for (QWidget* control : MenuControls()) {
      QMenu* menu = OpenMenu(control);
      ASSERT_NE(menu, nullptr);
      QAction* entry = StepsEntry(menu);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->isEnabled(), stage.opens) << control->accessibleName().toStdString();
      EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F7));
      CloseMenu(menu);
    }
    PressF7(form_->Memo1);
    EXPECT_EQ(Shown() != nullptr, stage.opens);
  }
}

// F7 from every kind of control of the main window, and each of the three
// context menus.
TEST_F(StepsFormTest, OpensFromAnywhereInTheMainWindow) {
  SetInput("ES IST");
  Clean();
  struct Way {
    const char* name;
    std::function<void()> open;
  };
  auto by_menu = [this](QWidget* control) {
    return [this, control] {
      QMenu* menu = OpenMenu(control);
      ASSERT_NE(menu, nullptr);
      StepsEntry(menu)->trigger();
      Settle();
    };
  };
  const Way ways[] = {
      {"F7 in the input memo", [this] { PressF7(form_->Memo1); }},
      {"F7 in the output memo", [this] { PressF7(form_->Memo2); }},
      {"F7 on a button", [this] { PressF7(form_->BitBtn1); }},
      {"F7 on the grid", [this] { PressF7(form_->StringGrid1); }},
      {"input memo's menu", by_menu(form_->Memo1)},
      {"output memo's menu", by_menu(form_->Memo2)},
      {"grid's menu", by_menu(form_->StringGrid1)},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    CloseIfShown();
    way.open();
    TStepsForm* steps = Shown();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->Caption(), "Schritte");
    EXPECT_FALSE(steps->isModal());
    EXPECT_TRUE(QTest::qWaitForWindowActive(steps));
    EXPECT_EQ(steps->focusWidget(), steps->TrackBar1);
  }
  TStepsForm* first = Shown();
  PressF7(form_->StringGrid1);  // makes the main window active first
  EXPECT_EQ(StepsWindow(), first) << "the same window comes to the front";
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
}

// The sample text: as many steps as the engine reports, End the cleaned
// text, Home the input, and every step the keys reach the engine's text.
// The picture is looked at by a person; the test only checks that it is saved.
TEST_F(StepsFormTest, SampleTextStepsAreTheEnginesReports) {
  const std::string input = form_->Memo1->Text();
  const std::vector<std::string> reports = CleanReports(input);
  Clean();
  TStepsForm& steps = OpenWithF7();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 0);
  EXPECT_EQ(steps.TrackBar1->Max(), static_cast<int>(reports.size()));
  EXPECT_EQ(steps.TrackBar1->Position(), steps.TrackBar1->Max()) << "opens at the last step";
  EXPECT_EQ(steps.CleanView->Text(), state_.CleanedText);

  Key(steps, Qt::Key_Home);
  EXPECT_EQ(steps.CleanView->Text(), input);
  EXPECT_EQ(Values(steps.CleanValues),
            (std::vector<std::string>{"0 von " + std::to_string(reports.size()), "", "", "", ""}));
  Key(steps, Qt::Key_End);
  EXPECT_EQ(steps.CleanView->Text(), state_.CleanedText);
  EXPECT_EQ(steps.CleanView->Text(), form_->Memo1->Text());

  // Every step of the first hundred, then every tenth.
  Key(steps, Qt::Key_Home);
  for (int expected = 1; expected <= steps.TrackBar1->Max();) {
    Key(steps, expected <= 100 ? Qt::Key_Right : Qt::Key_PageDown);
    ASSERT_EQ(steps.TrackBar1->Position(), expected);
    ASSERT_EQ(steps.CleanView->Text(), reports[static_cast<std::size_t>(expected) - 1])
        << "step " << expected;
    expected += expected < 100 ? 1 : 10;
  }

  const QString folder = QStringLiteral(TAVIK_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  steps.TrackBar1->SetPosition(212);
  Settle();
  EXPECT_TRUE(steps.grab().save(folder + "/steps.png"));
}

TEST_F(StepsFormTest, KeysMoveTheSliderOneTenOrToAnEnd) {
  const std::string input = "Größe 3!\r\n"_win1252 + std::string(40, 'x');
  const std::vector<std::string> reports = CleanReports(input);
  SetInput(input);
  Clean();
  TStepsForm& steps = OpenWithF7();
  const int last = static_cast<int>(reports.size());
  const struct {
    const char* name;
    int from;
    Qt::Key key;
    int to;
  } kCases[] = {
      {"Right", 20, Qt::Key_Right, 21},
      {"Down", 20, Qt::Key_Down, 21},
      {"Left", 20, Qt::Key_Left, 19},
      {"Up", 20, Qt::Key_Up, 19},
      {"Page Down", 20, Qt::Key_PageDown, 30},
      {"Page Up", 20, Qt::Key_PageUp, 10},
      {"Home", 20, Qt::Key_Home, 0},
      {"End", 20, Qt::Key_End, last},
      {"Page Up to the input", 7, Qt::Key_PageUp, 0},
      {"Page Down to the end", last - 3, Qt::Key_PageDown, last},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    steps.TrackBar1->SetPosition(c.from);
    Key(steps, c.key);
    EXPECT_EQ(steps.TrackBar1->Position(), c.to);
    EXPECT_EQ(steps.CleanView->Text(),
              c.to == 0 ? input : reports[static_cast<std::size_t>(c.to) - 1]);
    EXPECT_EQ(steps.CleanValues[0]->Text(), std::to_string(c.to) + " von " + std::to_string(last));
  }
}

// Each step by hand: its fields, its mark (a bar where it removed), and
// the sentence a screen reader hears, both as the slider's description and
// told when the user moves there.
TEST_F(StepsFormTest, EachStepShowsWhatItDidAndAScreenReaderHearsIt) {
  SetInput("Bär 7!\r\n(5"_win1252);
  Clean();
  TStepsForm& steps = OpenWithF7();
  const struct {
    std::string_view spoken;
    std::string_view before;
    std::string_view after;
    std::string_view rule;
    std::string_view marked;  // empty: a bar
  } kSteps[] = {
      {"Position 1, B bleibt", "B", "B", "unverändert"_win1252, "B"},
      {"Position 2, ä wird AE"_win1252, "ä"_win1252, "AE", "Umlaut oder ß"_win1252, "AE"},
      {"Position 4, r wird R", "r", "R", "Großbuchstabe"_win1252, "R"},
      {"Position 5, SPACE bleibt", "SPACE", "SPACE", "unverändert"_win1252, " "},
      {"Position 6, 7 wird SIEBEN", "7", "SIEBEN", "Ziffer ausgeschrieben", "SIEBEN"},
      {"Position 12, ! wird entfernt", "!", "(nichts)", "entfernt", ""},
      {"Position 12, CR wird entfernt", "CR", "(nichts)", "Zeilenumbruch entfernt", ""},
      {"Position 12, LF wird entfernt", "LF", "(nichts)", "Zeilenumbruch entfernt", ""},
      {"Position 12, ( wird entfernt, 5 wird FUENF", "( 5", "FUENF",
       "entfernt, Ziffer ausgeschrieben", "FUENF"},
      {"Position 16, F bleibt", "F", "F", "unverändert"_win1252, "F"},
  };
  ASSERT_EQ(steps.TrackBar1->Max(), 10);
  Key(steps, Qt::Key_Home);
  EXPECT_EQ(steps.TrackBar1->accessibleDescription().toStdString(),
            "Schritt 0 von 10: der Eingabetext, noch nicht bereinigt");
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    const auto& expected = kSteps[number - 1];
    Key(steps, Qt::Key_Right);
    const std::string spoken =
        "Schritt " + std::to_string(number) + " von 10: " + std::string(expected.spoken);
    EXPECT_EQ(platform::ToWin1252(steps.TrackBar1->accessibleDescription()), spoken);
    EXPECT_EQ(platform::ToWin1252(Told(steps)), spoken);
    const std::vector<std::string> values = Values(steps.CleanValues);
    EXPECT_EQ(values[2], expected.before);
    EXPECT_EQ(values[3], expected.after);
    EXPECT_EQ(values[4], expected.rule);
    EXPECT_EQ(platform::ToWin1252(Marked(*steps.CleanView)), expected.marked);
  }
  EXPECT_EQ(steps.CleanView->Text(), "BAER SIEBENFUENF");
  EXPECT_EQ(steps.CleanValues[1]->Text(), "16");
}

// After a generate the window shows the coding: the cleaned text with the
// symbol marked beside the code string so far with its code marked.
TEST_F(StepsFormTest, TheCodingPageShowsTheCodeStringSoFar) {
  Clean();
  Press(form_->BitBtn2);
  TStepsForm& steps = OpenWithF7();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(steps.TrackBar1->Max(), 1819);
  EXPECT_EQ(steps.EncodeValues[0]->Text(), "1819 von 1819");
  EXPECT_EQ(steps.EncodeValues[3]->Text(), "7842");
  EXPECT_EQ(steps.EncodeValues[3]->Text(), form_->Edit2->Text());
  EXPECT_EQ(steps.CodeView->Text(), state_.CodeString);
  EXPECT_EQ(steps.CleanedView->Text(), state_.CleanedText);

  Key(steps, Qt::Key_Home);
  EXPECT_EQ(steps.CodeView->Text(), "");
  EXPECT_EQ(steps.EncodeValues[3]->Text(), "0");
  Key(steps, Qt::Key_Right);
  Key(steps, Qt::Key_Right);
  // "BERLIN": B 000010, E 001.
  EXPECT_EQ(steps.CodeView->Text(), "000010 001 ");
  EXPECT_EQ(Marked(*steps.CodeView), "001");
  EXPECT_EQ(Marked(*steps.CleanedView), "E");
  EXPECT_EQ(steps.EncodeValues[1]->Text(), "E");
  EXPECT_EQ(steps.EncodeValues[2]->Text(), "001");
  EXPECT_EQ(steps.EncodeValues[3]->Text(), "9");
  EXPECT_EQ(steps.TrackBar1->accessibleDescription().toStdString(),
            "Schritt 2 von 1819: E wird 001, 9 Bit bisher");

  // Each page keeps its place.
  Key(steps, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 0);
  EXPECT_EQ(steps.TrackBar1->Max(), 1722);
  EXPECT_EQ(steps.TrackBar1->Position(), 1722);
  Key(steps, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(steps.TrackBar1->Position(), 2);
}

TEST_F(StepsFormTest, PlayingWalksToTheLastStepAndStops) {
  Clean();
  TStepsForm& steps = OpenWithF7();
  steps.SpeedBox->SetItemIndex(0);  // 1 step per second
  EXPECT_EQ(steps.PlayTimer->Interval(), 1000);
  Key(steps, Qt::Key_End);
  const QString told_before = Told(steps);

  Press(steps.PlayButton);  // from the last step: again from the first
  EXPECT_TRUE(steps.PlayTimer->Enabled());
  EXPECT_EQ(steps.PlayButton->Caption(), "&Anhalten");
  EXPECT_EQ(steps.TrackBar1->Position(), 0);
  steps.PlayTimer->OnTimer();
  steps.PlayTimer->OnTimer();
  EXPECT_EQ(steps.TrackBar1->Position(), 2);
  EXPECT_EQ(Told(steps), told_before) << "no announcement at every step while playing";

  Press(steps.PlayButton);  // stops, and tells where
  EXPECT_FALSE(steps.PlayTimer->Enabled());
  EXPECT_EQ(steps.PlayButton->Caption(), "&Abspielen");
  EXPECT_TRUE(Told(steps).startsWith("Schritt 2 von 1722:"));

  steps.SpeedBox->SetItemIndex(static_cast<int>(kPlaySpeeds.size()) - 1);  // 500 per second
  EXPECT_EQ(steps.PlayTimer->Interval(), 40);
  steps.TrackBar1->SetPosition(1700);
  Press(steps.PlayButton);
  steps.PlayTimer->OnTimer();
  EXPECT_EQ(steps.TrackBar1->Position(), 1720);
  steps.PlayTimer->OnTimer();
  EXPECT_EQ(steps.TrackBar1->Position(), 1722);
  EXPECT_FALSE(steps.PlayTimer->Enabled());
  EXPECT_EQ(Told(steps), "Abspielen beendet bei Schritt 1722 von 1722");

  Press(steps.PlayButton);
  steps.close();
  EXPECT_FALSE(steps.PlayTimer->Enabled()) << "closing the window stops playing";
}

TEST_F(StepsFormTest, FollowsTheMainWindowsCommandsWithoutTakingTheFocus) {
  SetInput("Größe 3!"_win1252);
  Clean();
  TStepsForm& steps = OpenWithF7();
  FocusMain(form_->BitBtn2);

  Press(form_->BitBtn2);  // generate: the coding page, at its end
  Settle();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(steps.TrackBar1->Max(), 12);
  EXPECT_EQ(steps.TrackBar1->Position(), 12);
  Key(steps, Qt::Key_Left);
  const std::string code_so_far = steps.CodeView->Text();
  EXPECT_EQ(code_so_far, state_.CodeString.substr(0, code_so_far.size()));
  FocusMain(form_->BitBtn6);

  Press(form_->BitBtn6);  // reset: the steps stay as they were
  Settle();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(steps.TrackBar1->Position(), 11);
  EXPECT_EQ(steps.CodeView->Text(), code_so_far);

  SetInput("ab");
  Clean();  // a new clean replaces the clean's steps and drops the coding's
  Settle();
  EXPECT_EQ(steps.Pages->ActivePageIndex(), 0);
  EXPECT_EQ(steps.TrackBar1->Max(), 2);
  EXPECT_EQ(steps.CleanView->Text(), "AB");
  EXPECT_NE(platform::ToWin1252(steps.CleanStatus->text()).find("2 Zeichen Eingabetext"),
            std::string::npos);
  steps.Pages->SetActivePageIndex(1);
  EXPECT_EQ(steps.TrackBar1->Max(), 0);
  EXPECT_EQ(steps.CodeView->Text(), "");
  EXPECT_EQ(platform::ToWin1252(steps.EncodeStatus->text()).rfind("Noch keine Codierung", 0), 0U);
  EXPECT_TRUE(steps.isVisible());
  EXPECT_TRUE(form_->isActiveWindow());
}

TEST_F(StepsFormTest, OpeningUsingAndClosingItLeaveTheMainWindowAsItWas) {
  Clean();
  Press(form_->BitBtn2);
  FocusMain(form_->Memo2);
  const MainWindowSnapshot before = Snapshot();
  QTest::keyClick(form_->Memo2, Qt::Key_F7);
  Settle();
  TStepsForm* steps = Shown();
  ASSERT_NE(steps, nullptr);
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_End}) {
    Key(*steps, key);
  }
  Key(*steps, Qt::Key_B, Qt::AltModifier);
  Key(*steps, Qt::Key_PageUp);
  Press(steps->PlayButton);
  steps->PlayTimer->OnTimer();
  Settle();
  EXPECT_TRUE(Snapshot() == before) << DescribeState(Snapshot().visible);
  QTest::keyClick(steps->focusWidget(), Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(Snapshot() == before) << DescribeState(Snapshot().visible);
}

}  // namespace
}  // namespace ui::testing
