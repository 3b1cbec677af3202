// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The page view over two pages of the tests' resources: showing a page by
// its address, following a link to another page (and to its anchor), a link
// off the resources handed on instead of followed, the filter applied to
// every page loaded and searched, and Find going on after the selection.
#include "platform/controls/html_view.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QUrl>
#include <vector>

namespace platform {
namespace {

const QUrl kFirst(QStringLiteral("qrc:/seiten/erste.html"));
const QUrl kSecond(QStringLiteral("qrc:/seiten/zweite.html"));

class HtmlViewTest : public ::testing::Test {
 protected:
  HtmlViewTest() {
    view_.PageFilter = [](const QUrl&, QString html) {
      return html.replace(QStringLiteral("@FILLED@"), QStringLiteral("Eingesetztes"));
    };
    view_.OnPageChange = [this] { pages_.push_back(view_.Page()); };
    view_.OnOtherLink = [this](const QUrl& link) { others_.push_back(link); };
  }
  THtmlView view_{nullptr};
  std::vector<QUrl> pages_;
  std::vector<QUrl> others_;
};

TEST_F(HtmlViewTest, ShowsPagesAndFollowsLinksToPagesOnly) {
  view_.ShowPage(kFirst);
  EXPECT_EQ(view_.Page(), kFirst);
  EXPECT_EQ(view_.documentTitle(), "Erste Seite");
  EXPECT_TRUE(view_.toPlainText().contains(u"Eingesetztes"));

  emit view_.anchorClicked(QUrl(QStringLiteral("https://example.org/")));
  EXPECT_EQ(view_.Page(), kFirst);
  EXPECT_EQ(others_, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/"))});

  emit view_.anchorClicked(QUrl(QStringLiteral("zweite.html#unten")));
  EXPECT_EQ(view_.Page(), kSecond);  // without its anchor
  EXPECT_EQ(view_.documentTitle(), "Zweite Seite");
  EXPECT_TRUE(view_.toPlainText().contains(u"Größe"));
  EXPECT_EQ(pages_, (std::vector<QUrl>{kFirst, kSecond}));
}

TEST_F(HtmlViewTest, FindGoesOnAfterTheSelectionIgnoringCase) {
  view_.ShowPage(kFirst);
  ASSERT_TRUE(view_.Find(QStringLiteral("WORT"), true));
  const int first = view_.textCursor().selectionStart();
  ASSERT_TRUE(view_.Find(QStringLiteral("wort"), false));
  const int second = view_.textCursor().selectionStart();
  EXPECT_GT(second, first);
  EXPECT_EQ(view_.textCursor().selectedText(), "wort");
  // No third: the selection stays on the second.
  EXPECT_FALSE(view_.Find(QStringLiteral("wort"), false));
  EXPECT_EQ(view_.textCursor().selectionStart(), second);
  EXPECT_TRUE(view_.Find(QStringLiteral("wort"), true));
  EXPECT_EQ(view_.textCursor().selectionStart(), first);
  EXPECT_FALSE(view_.Find(QString(), true));
}

TEST_F(HtmlViewTest, PageHoldsSearchesAPageNotShownThroughTheFilter) {
  view_.ShowPage(kFirst);
  EXPECT_TRUE(view_.PageHolds(kSecond, QStringLiteral("größe")));
  EXPECT_TRUE(view_.PageHolds(kFirst, QStringLiteral("eingesetztes")));
  EXPECT_FALSE(view_.PageHolds(kFirst, QStringLiteral("@FILLED@")));
  EXPECT_FALSE(view_.PageHolds(kSecond, QStringLiteral("Eingesetztes")));
  EXPECT_FALSE(
      view_.PageHolds(QUrl(QStringLiteral("qrc:/seiten/keine.html")), QStringLiteral("Seite")));
  EXPECT_EQ(view_.Page(), kFirst);
  EXPECT_EQ(pages_.size(), 1u);
}

}  // namespace
}  // namespace platform
