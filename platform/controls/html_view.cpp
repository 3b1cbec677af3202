// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/html_view.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "platform/controls/handler_guard.h"

namespace platform {

THtmlView::THtmlView(QWidget* parent) : TControl(parent) {
  // With this off, QTextBrowser still emits anchorClicked but goes nowhere itself, so the handler
  // below alone decides what a link does.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // A link to the page itself (only an anchor) resolves to the page.
    const QUrl target = source().resolved(link);
    // From qrc:/a/one.html, a link "two.html#x" resolves to qrc:/a/two.html#x and is shown here.
    if (target.scheme() == QLatin1String("qrc")) {
      setSource(target);
    } else if (OnOtherLink) {
      // The handler gets the link as the page wrote it, not the resolved target.
      RunHandler([this, link] { OnOtherLink(link); });
    }
  });
  // Qt tells of the new address before source() returns it.
  connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& address) {
    page_ = address.adjusted(QUrl::RemoveFragment);
    if (OnPageChange) RunHandler(OnPageChange);
  });
}

void THtmlView::ShowPage(const QUrl& address) { setSource(address); }

void THtmlView::ShowHtml(const QString& html) {
  // This text has no address, so Page() must not go on naming the earlier page.
  page_.clear();
  setHtml(html);
}

void THtmlView::ShowPlainText(const QString& text) { setPlainText(text); }

bool THtmlView::Find(const QString& text, bool from_top) {
  if (text.isEmpty()) return false;
  // A search from a cursor with a selection starts at the selection's end, so repeated calls step
  // from match to match; it does not wrap round at the end.
  const QTextCursor start = from_top ? QTextCursor(document()) : textCursor();
  const QTextCursor found = document()->find(text, start);
  if (found.isNull()) return false;
  setTextCursor(found);
  ensureCursorVisible();
  return true;
}

QString THtmlView::PageHtml(const QUrl& address) const {
  // QFile names resources by ":" and the path: qrc:/a/one.html#x is read from :/a/one.html. A page
  // that cannot be opened gives an empty string, and PageFilter does not run.
  QFile file(QLatin1Char(':') + address.path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString html = QString::fromUtf8(file.readAll());
  return PageFilter ? PageFilter(address, std::move(html)) : html;
}

QVariant THtmlView::loadResource(int type, const QUrl& address) {
  if (type == QTextDocument::HtmlResource && address.scheme() == QLatin1String("qrc")) {
    return PageHtml(address);
  }
  return QTextBrowser::loadResource(type, address);
}

bool THtmlView::PageHolds(const QUrl& address, const QString& text) const {
  if (text.isEmpty()) return false;
  // Parsed in a document of its own, after PageFilter, so the search sees the text a reader would
  // see and not the tags.
  QTextDocument page;
  page.setHtml(PageHtml(address));
  return !page.find(text).isNull();
}

}  // namespace platform
