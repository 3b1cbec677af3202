// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows "Hilfe" and "Über Tavik-Codierung" through the real main
// window: F1 and Shift+F1 from every window and focus, the context menus'
// "Hilfe ...", one window each, Escape; the guide's pages (each listed page
// is there with its title, its links and pictures lead somewhere), the list
// by keys, following a link by keys, the search, what a screen reader names;
// and the version, the Qt version and the full licence text.
#include "ui/help_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/text/win1252.h"
#include "tests/support/accessible_interface.h"
#include "tests/ui/form_fixture.h"
#include "ui/about_form.h"
#include "ui/decode_form.h"
#include "ui/evaluation_form.h"
#include "ui/help_pages.h"
#include "ui/steps_form.h"

namespace ui::testing {
namespace {

// The SHA-256 of the GNU GPL version 3 as the FSF publishes it (and Debian
// ships it in /usr/share/common-licenses/GPL-3).
constexpr char kGplSha256[] = "3972dc9744f6499f0f9b2dbf76696f2ae7ad8af9b23dde66d6af86c9dfb36986";

template <class Window>
int WindowCount() {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<Window*>(window) != nullptr) ++count;
  }
  return count;
}

// Every link address of a page's document, as written in it.
std::vector<QString> Links(const QTextDocument& document) {
  std::vector<QString> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty()) links.push_back(format.anchorHref());
    }
  }
  return links;
}

QString ResourceText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

class HelpFormTest : public FormTest {
 protected:
  static THelpForm* Help() { return TopLevelWindow<THelpForm>(kHelpCaption); }
  static THelpForm* ShownHelp() {
    THelpForm* help = Help();
    return help != nullptr && help->isVisible() ? help : nullptr;
  }
  static TAboutForm* ShownAbout() {
    TAboutForm* about = TopLevelWindow<TAboutForm>(kAboutCaption);
    return about != nullptr && about->isVisible() ? about : nullptr;
  }
  // Gives `widget` the focus in its window, with the window active.
  void Focus(QWidget* widget) {
    QWidget* window = widget->window();
    if (!window->isActiveWindow()) {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(widget->hasFocus());
  }
  void KeyIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Focus(widget);
    QTest::keyClick(widget, key, modifiers);
    Settle();
  }
  THelpForm& OpenHelp() {
    KeyIn(form_->Memo1, Qt::Key_F1);
    EXPECT_NE(ShownHelp(), nullptr);
    return *Help();
  }
  void CloseAll() {
    if (THelpForm* help = ShownHelp()) help->close();
    if (TAboutForm* about = ShownAbout()) about->close();
    Settle();
  }
  // Cleans and codes the input, so that both second windows open.
  void CleanAndGenerate() {
    SetInput("Die Entropie misst 2 Bits.");
    Clean();
    Press(form_->BitBtn2);
  }
  QMenu* OpenMenu(QWidget* control) {
    Focus(control);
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
};

// F1 from every window of the program and every kind of place the focus can
// be in, and "Hilfe ..." in each context menu that leads to a second window:
// each opens the one help window, in front.
TEST_F(HelpFormTest, OpensFromEveryWindowAndFocusAsOneWindow) {
  CleanAndGenerate();
  auto evaluation = [this]() -> QWidget* {
    KeyIn(form_->Memo1, Qt::Key_I, Qt::ControlModifier);
    TEvaluationForm* window = TopLevelWindow<TEvaluationForm>(kEvaluationCaption);
    return window != nullptr ? window->FigureValues[0] : nullptr;
  };
  auto steps = [this]() -> QWidget* {
    KeyIn(form_->Memo1, Qt::Key_F7);
    TStepsForm* window = TopLevelWindow<TStepsForm>(kStepsCaption);
    return window != nullptr ? window->TrackBar1 : nullptr;
  };
  auto decode = [this]() -> QWidget* {
    KeyIn(form_->Memo1, Qt::Key_F8);
    TDecodeForm* window = TopLevelWindow<TDecodeForm>(kDecodeCaption);
    return window != nullptr ? window->Input : nullptr;
  };
  auto by_menu = [this](QWidget* control) {
    return [this, control] {
      QMenu* menu = OpenMenu(control);
      ASSERT_NE(menu, nullptr);
      QAction* entry = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text() == "Hilfe ...") entry = action;
      }
      ASSERT_NE(entry, nullptr) << "no entry \"Hilfe ...\"";
      EXPECT_TRUE(entry->isEnabled());
      EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F1));
      entry->trigger();
      Settle();
    };
  };
  auto f1_in = [this](std::function<QWidget*()> place) {
    return [this, place] {
      QWidget* widget = place();
      ASSERT_NE(widget, nullptr);
      KeyIn(widget, Qt::Key_F1);
    };
  };
  struct Way {
    const char* name;
    std::function<void()> open;
  };
  const Way ways[] = {
      {"F1 in the input memo", f1_in([this] { return form_->Memo1; })},
      {"F1 in the output memo", f1_in([this] { return form_->Memo2; })},
      {"F1 in the code table", f1_in([this] { return form_->StringGrid1; })},
      {"F1 on a button", f1_in([this] { return form_->BitBtn1; })},
      {"F1 in Auswertung", f1_in(evaluation)},
      {"F1 in Schritte", f1_in(steps)},
      {"F1 in Decodieren", f1_in(decode)},
      {"input memo's menu", by_menu(form_->Memo1)},
      {"output memo's menu", by_menu(form_->Memo2)},
      {"code table's menu", by_menu(form_->StringGrid1)},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    CloseAll();
    way.open();
    THelpForm* help = ShownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isActiveWindow());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->PageList->ItemIndex(), 0);
  }
  // F1 in the help itself, and again from the main window: still the one.
  KeyIn(Help()->View, Qt::Key_F1);
  KeyIn(form_->Memo2, Qt::Key_F1);
  EXPECT_EQ(WindowCount<THelpForm>(), 1);
  EXPECT_TRUE(Help()->isActiveWindow());
}

TEST_F(HelpFormTest, EscapeClosesFromEveryControlAndTheMainWindowStaysAsItWas) {
  CleanAndGenerate();
  Focus(form_->Memo2);
  const MainWindowSnapshot before = Snapshot();
  THelpForm& help = OpenHelp();
  for (QWidget* control : std::vector<QWidget*>{help.PageList, help.View, help.SearchEdit,
                                                help.FindButton, help.AboutButton}) {
    SCOPED_TRACE(control->accessibleName().toStdString() + " " +
                 control->metaObject()->className());
    if (!help.isVisible()) KeyIn(form_->Memo2, Qt::Key_F1);
    KeyIn(control, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
  }
  Focus(form_->Memo2);
  EXPECT_EQ(Snapshot(), before);
}

// Each row of the table is a page that is there, headed and titled as the
// list names it; every link leads to a page of the table (or its anchor)
// or off the program, and every picture is built in.
TEST_F(HelpFormTest, EveryPageIsThereWithItsTitleLinksAndPictures) {
  THelpForm& help = OpenHelp();
  ASSERT_EQ(help.PageList->ItemCount(), static_cast<int>(kHelpPages.size()));
  std::set<std::size_t> linked;
  for (std::size_t i = 0; i < kHelpPages.size(); ++i) {
    const HelpPage& page = kHelpPages[i];
    SCOPED_TRACE(page.file);
    help.ShowPage(i);
    const QString html = ResourceText(QLatin1Char(':') + HelpPageAddress(page).path());
    const QString title = platform::ToQString(page.title);
    EXPECT_EQ(help.View->documentTitle(), title);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>") + title + QStringLiteral("</h1>")));
    EXPECT_EQ(help.PageList->ItemCaption(static_cast<int>(i)), page.title);
    EXPECT_EQ(help.PageList->ItemIndex(), static_cast<int>(i));
    for (const QString& link : Links(*help.View->document())) {
      const QUrl target = help.View->source().resolved(QUrl(link));
      if (target.scheme() != u"qrc") continue;
      const std::optional<std::size_t> index = HelpPageIndex(target);
      ASSERT_TRUE(index.has_value()) << link.toStdString();
      linked.insert(*index);
      if (target.hasFragment()) {
        const QString other = ResourceText(QLatin1Char(':') + target.path());
        EXPECT_TRUE(
            other.contains(QStringLiteral("name=\"") + target.fragment() + QLatin1Char('"')))
            << link.toStdString();
      }
    }
    static const QRegularExpression kPicture(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto match = kPicture.globalMatch(html); match.hasNext();) {
      const QString picture = match.next().captured(1);
      EXPECT_TRUE(QFile::exists(QStringLiteral(":/hilfe/") + picture)) << picture.toStdString();
    }
  }
  // The start page leads to every other page.
  for (std::size_t i = 1; i < kHelpPages.size(); ++i) EXPECT_TRUE(linked.count(i)) << i;
}

// A pupil without a mouse: Tab into the list, arrows to a page, Enter into
// its text, Tab to a link, Enter follows it; the list follows the page, and a
// screen reader names the page and every entry of the list.
TEST_F(HelpFormTest, PagesAndLinksAreReachedByKeysAndNamedForAScreenReader) {
  THelpForm& help = OpenHelp();
  EXPECT_TRUE(help.PageList->hasFocus());
  QAccessibleInterface* list = test_support::Accessible(help.PageList);
  ASSERT_EQ(list->childCount(), static_cast<int>(kHelpPages.size()));
  for (int i = 0; i < list->childCount(); ++i) {
    EXPECT_EQ(list->child(i)->text(QAccessible::Name), platform::ToQString(kHelpPages[i].title));
  }
  // Tab goes round from the last control to the list.
  KeyIn(help.CloseButton, Qt::Key_Tab);
  ASSERT_TRUE(help.PageList->hasFocus());

  for (std::size_t page = 1; page < kHelpPages.size(); ++page) {
    QTest::keyClick(help.PageList, Qt::Key_Down);
    Settle();
    EXPECT_EQ(help.ShownPage(), page);
    EXPECT_EQ(test_support::Accessible(help.View)->text(QAccessible::Name),
              platform::ToQString(kHelpPages[page].title));
  }
  QTest::keyClick(help.PageList, Qt::Key_Home);
  QTest::keyClick(help.PageList, Qt::Key_Return);
  Settle();
  EXPECT_EQ(help.ShownPage(), 0u);
  ASSERT_TRUE(help.View->hasFocus());

  // The start page's first link leads to the main window's page.
  QTest::keyClick(help.View, Qt::Key_Tab);
  ASSERT_TRUE(help.View->hasFocus());
  const QString link = help.View->textCursor().charFormat().anchorHref();
  EXPECT_EQ(link, QString::fromLatin1(kHelpPages[1].file.data()));
  QTest::keyClick(help.View, Qt::Key_Return);
  Settle();
  EXPECT_EQ(help.ShownPage(), 1u);
  EXPECT_EQ(help.PageList->ItemIndex(), 1);
  EXPECT_EQ(test_support::Accessible(help.View)->text(QAccessible::Name),
            platform::ToQString(kHelpPages[1].title));
}

// Ctrl+F, a word, Enter: the next place, on the page shown or the pages
// after it, the first page again after the last.
TEST_F(HelpFormTest, CtrlFFindsAWordOnThisPageOrTheNextOnes) {
  THelpForm& help = OpenHelp();
  KeyIn(help.PageList, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(help.SearchEdit->hasFocus());
  QTest::keyClicks(help.SearchEdit, "entropie");
  // Enter until the search has come round to the first page again.
  std::vector<std::size_t> pages;
  for (int hit = 0; hit < 40 && (pages.size() < 2 || pages.back() != 0); ++hit) {
    QTest::keyClick(help.SearchEdit, Qt::Key_Return);
    Settle();
    ASSERT_EQ(help.View->textCursor().selectedText(), "Entropie") << hit;
    pages.push_back(help.ShownPage());
    EXPECT_EQ(help.PageList->ItemIndex(), static_cast<int>(pages.back()));
    EXPECT_TRUE(help.SearchStatus->text().contains(u"gefunden"));
  }
  ASSERT_EQ(pages.back(), 0u) << "never came round";
  pages.pop_back();
  // Through the pages in the list's order, several places on one page.
  EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end()));
  EXPECT_LT(std::set<std::size_t>(pages.begin(), pages.end()).size(), pages.size());
  for (const char* file : {"auswertung.html", "zahlen.html"}) {
    const std::size_t page = *HelpPageIndex(QUrl(QStringLiteral("qrc:/hilfe/") + file));
    EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end()) << file;
  }

  // A word on no page leaves the page and says so; F3 searches again.
  const std::size_t shown = help.ShownPage();
  help.SearchEdit->selectAll();
  QTest::keyClicks(help.SearchEdit, "Quantencomputer");
  QTest::keyClick(help.SearchEdit, Qt::Key_F3);
  Settle();
  EXPECT_EQ(help.ShownPage(), shown);
  EXPECT_TRUE(help.SearchStatus->text().contains(u"keiner Seite"));
}

// Shift+F1 from the main window and the help, and the help's button: the
// one window about the program, with the version, Qt's version and licence,
// and the full GPL one click (or Alt+L) away.
TEST_F(HelpFormTest, ShiftF1ShowsTheVersionAndTheFullLicence) {
  const std::function<void()> ways[] = {
      [this] { KeyIn(form_->Memo1, Qt::Key_F1, Qt::ShiftModifier); },
      [this] { KeyIn(form_->StringGrid1, Qt::Key_F1, Qt::ShiftModifier); },
      [this] { KeyIn(OpenHelp().View, Qt::Key_F1, Qt::ShiftModifier); },
      [this] { KeyIn(OpenHelp().PageList, Qt::Key_B, Qt::AltModifier); },
  };
  for (const auto& open : ways) {
    CloseAll();
    open();
    ASSERT_NE(ShownAbout(), nullptr);
    EXPECT_TRUE(ShownAbout()->isActiveWindow());
  }
  EXPECT_EQ(WindowCount<TAboutForm>(), 1);
  TAboutForm& about = *ShownAbout();

  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                  .match(QString::fromLatin1(ProgramVersion().data()))
                  .hasMatch());
  const QString text = about.ProgramView->toPlainText();
  for (const QString& expected :
       {QStringLiteral("Tavik-Codierung ") + QString::fromLatin1(ProgramVersion().data()),
        QStringLiteral("GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder"),
        QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("GNU Lesser General Public License, Version 3"),
        QStringLiteral("https://download.qt.io/"), QStringLiteral("apt-get source qt6-base")}) {
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  }
  EXPECT_FALSE(text.contains(u"@"));
#ifdef Q_OS_WIN
  EXPECT_TRUE(text.contains(u"SIL Open Font License, Version 1.1"));
#else
  EXPECT_FALSE(text.contains(u"Liberation"));
#endif

  // The link to the licence text, by keys.
  EXPECT_EQ(about.Pages->ActivePageIndex(), 0);
  Focus(about.ProgramView);
  QTest::keyClick(about.ProgramView, Qt::Key_Tab);
  ASSERT_EQ(about.ProgramView->textCursor().charFormat().anchorHref(), "#lizenz");
  QTest::keyClick(about.ProgramView, Qt::Key_Return);
  Settle();
  EXPECT_EQ(about.Pages->ActivePageIndex(), 1);
  EXPECT_TRUE(about.LicenceView->hasFocus());
  KeyIn(about.CloseButton, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(about.Pages->ActivePageIndex(), 0);
  KeyIn(about.CloseButton, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(about.Pages->ActivePageIndex(), 1);

  // The whole GPL, word for word.
  const QString licence = about.LicenceView->toPlainText();
  EXPECT_EQ(licence.toStdString(), LicenceText().toStdString());
  EXPECT_EQ(QCryptographicHash::hash(LicenceText().toUtf8(), QCryptographicHash::Sha256).toHex(),
            kGplSha256);
  EXPECT_TRUE(licence.startsWith(u"                    GNU GENERAL PUBLIC LICENSE"));
  EXPECT_TRUE(licence.contains(u"END OF TERMS AND CONDITIONS"));

  KeyIn(about.LicenceView, Qt::Key_Escape);
  EXPECT_EQ(ShownAbout(), nullptr);
}

}  // namespace
}  // namespace ui::testing
