// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_pages.h"

#include <QString>

#include "platform/text/win1252.h"

namespace ui {

// The length is passed along because a string_view need not end in a null character. HelpPageIndex
// compares against these addresses, so both directions agree on the form.
QUrl HelpPageAddress(const HelpPage& page) {
  return QUrl(QStringLiteral("qrc:/hilfe/") +
              QString::fromLatin1(page.file.data(), static_cast<qsizetype>(page.file.size())));
}

std::optional<std::size_t> HelpPageIndex(const QUrl& address) {
  // A link to a place within a page carries a fragment, which would make the comparison below
  // fail.
  const QUrl page = address.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
  for (std::size_t i = 0; i < kHelpPages.size(); ++i) {
    if (HelpPageAddress(kHelpPages[i]) == page) return i;
  }
  return std::nullopt;
}

QString HelpContentsHtml() {
  QString html = QStringLiteral("<ul>");
  for (std::size_t i = 1; i < kHelpPages.size(); ++i) {
    const HelpPage& page = kHelpPages[i];
    // One arg call with all three texts fills the places in a single pass, so a "%1" inside a
    // title would not be replaced in turn. Title and summary are escaped since they are plain
    // text, not HTML.
    html +=
        QStringLiteral("<li><a href=\"%1\">%2</a>: %3</li>")
            .arg(QString::fromLatin1(page.file.data(), static_cast<qsizetype>(page.file.size())),
                 platform::ToQString(page.title).toHtmlEscaped(),
                 platform::ToQString(page.summary).toHtmlEscaped());
  }
  return html + QStringLiteral("</ul>");
}

}  // namespace ui
