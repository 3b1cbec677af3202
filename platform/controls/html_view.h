// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// THtmlView: a read-only page of formatted text over QTextBrowser, for the
// program's own guide: pages come from the program's resources by address
// ("qrc:/..."), a link to another page follows it, and Tab walks through the
// links of the page (Enter follows the one that has the focus) before it
// leaves the view. Find looks for a text on the page shown.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <functional>

#include "platform/controls/control.h"

namespace platform {

class THtmlView : public TControl<QTextBrowser> {
 public:
  explicit THtmlView(QWidget* parent);

  // Shows the page at `address` (with an anchor: scrolled to it).
  void ShowPage(const QUrl& address);
  // The address of the page shown, without its anchor.
  const QUrl& Page() const { return page_; }
  // A page of its own text, not from the resources.
  void ShowHtml(const QString& html);
  void ShowPlainText(const QString& text);

  // Selects the next place after the selection (or after the top of the
  // page, with `from_top`) where `text` stands, case ignored, and scrolls it
  // into view; false, with the selection as it was, when there is none.
  bool Find(const QString& text, bool from_top);
  // Whether the resource page at `address` reads `text`, case ignored,
  // without showing it.
  bool PageHolds(const QUrl& address, const QString& text) const;

  // Changes a page's HTML as it is loaded from the resources, say to fill in
  // a part that the program makes; none leaves the pages as they are.
  std::function<QString(const QUrl& address, QString html)> PageFilter;

  // Runs after another page has been shown, by a link or by ShowPage; a
  // failure is shown in the error box.
  std::function<void()> OnPageChange;
  // Runs for a link to something that is no page of the resources (an
  // address on the web, or a "#" anchor the program handles), instead of
  // following it.
  std::function<void(const QUrl&)> OnOtherLink;

 protected:
  QVariant loadResource(int type, const QUrl& address) override;

 private:
  // The HTML of the resource page at `address`, through PageFilter.
  QString PageHtml(const QUrl& address) const;

  QUrl page_;
};

}  // namespace platform
