// The page control: a tab's mnemonic brings its page to the front, and
// OnChange follows every change of the page in front.
#include "platform/controls/page_control.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/controls/form.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/active_window.h"

namespace platform {
namespace {

TEST(PageControlTest, AMnemonicOrTheProgramBringsAPageToTheFront) {
  TForm form;
  form.SetPlacement(20, 20, 300, 200);
  auto* pages = new TPageControl(&form);
  pages->SetBounds(0, 0, 300, 200);
  QWidget* first = pages->AddPage("&Bereinigen");
  QWidget* second = pages->AddPage("C&odieren");
  std::vector<int> changes;
  pages->OnChange = [&] { changes.push_back(pages->ActivePageIndex()); };
  ASSERT_TRUE(test_support::ShowActive(form));
  EXPECT_EQ(pages->currentWidget(), first);

  QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(pages->currentWidget(), second);
  pages->SetActivePageIndex(0);
  EXPECT_EQ(changes, (std::vector<int>{1, 0}));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("C&odieren"));
}

}  // namespace
}  // namespace platform
