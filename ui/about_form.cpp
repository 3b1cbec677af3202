// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_form.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtGlobal>

#include "ui/second_window_look.h"

namespace ui {
namespace {

constexpr int kLeft = 240;
constexpr int kTop = 60;
constexpr int kClientWidth = 720;
constexpr int kClientHeight = 600;
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 360;

QString Resource(const QString& path) {
  QFile file(path);
  // A resource that cannot be opened gives an empty text, so its page stays blank and the window
  // still opens.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

std::string_view ProgramVersion() { return TAVIK_VERSION; }

// Outside Windows the pattern is greedy and matches across lines: everything from the first
// opening marker to the last closing one goes, including text between two marked blocks.
QString AboutText() {
  QString text = Resource(QStringLiteral(":/hilfe/ueber.html"));
  text.replace(QStringLiteral("@VERSION@"), QStringLiteral(TAVIK_VERSION));
  // qVersion() names the Qt library loaded at run time, which can differ from the one the program
  // was built with.
  text.replace(QStringLiteral("@QT_VERSION@"), QString::fromLatin1(qVersion()));
  // What only the Windows program carries.
#ifndef Q_OS_WIN
  text.remove(QRegularExpression(QStringLiteral("<!-- windows -->.*<!-- /windows -->"),
                                 QRegularExpression::DotMatchesEverythingOption));
#endif
  return text;
}

QString LicenceText() { return Resource(QStringLiteral(":/lizenz/GPL-3.0-or-later.txt")); }

TAboutForm::TAboutForm() {
  SetCaption(kAboutCaption);
  SetPlacement(kLeft, kTop, kClientWidth, kClientHeight);
  SetFont(look::Sans(15));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  auto* layout = new QVBoxLayout(this);

  Pages = new platform::TPageControl(this);
  Pages->SetAccessibleName("Über Tavik-Codierung"_win1252);
  auto* program_layout = new QVBoxLayout(Pages->AddPage("&Programm"));
  // Created without a parent; adding it to the page's layout makes the page its parent and owner.
  // The licence view works the same way.
  ProgramView = new platform::THtmlView(nullptr);
  ProgramView->SetAccessibleName("Programm");
  ProgramView->ShowHtml(AboutText());
  ProgramView->OnOtherLink = [this](const QUrl& link) {
    // Only a bare "#lizenz" link stays in the window. A link with a path, or with another
    // fragment, goes to the desktop's handler.
    if (link.fragment() == QLatin1String("lizenz") && link.path().isEmpty()) {
      ShowPage(Page::kLicence);
      // Follows the page change so that the keyboard acts on the licence text at once.
      LicenceView->setFocus(Qt::OtherFocusReason);
    } else {
      QDesktopServices::openUrl(link);
    }
  };
  program_layout->addWidget(ProgramView);

  auto* licence_layout = new QVBoxLayout(Pages->AddPage("&Lizenz"));
  LicenceView = new platform::THtmlView(nullptr);
  LicenceView->SetAccessibleName("Lizenztext: GNU General Public License, Version 3");
  LicenceView->SetFont({std::string(platform::kCourierNew), 14, false, false, {}});
  // Keeps the line breaks of the plain text as they are; long lines scroll sideways instead of
  // wrapping.
  LicenceView->setLineWrapMode(QTextEdit::NoWrap);
  LicenceView->ShowPlainText(LicenceText());
  licence_layout->addWidget(LicenceView);
  // The stretch of 1 gives extra height to the pages, while the button row keeps its own.
  layout->addWidget(Pages, 1);

  CloseButton = new platform::TBitBtn(this);
  CloseButton->SetKind(platform::TBitBtnKind::bkClose);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);

  SetTabOrder({Pages, ProgramView, LicenceView, CloseButton});
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

}  // namespace ui
