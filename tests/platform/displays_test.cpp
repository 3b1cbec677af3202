// The one-line edit, the status bar and the static text: the displays that a
// command rewrites at every step.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <memory>

#include "platform/controls/edit.h"
#include "platform/controls/pending_updates.h"
#include "platform/controls/static_text.h"
#include "platform/controls/status_bar.h"
#include "tests/support/status_panel.h"

namespace platform {
namespace {

// Text() gives the stored value and text() what the Qt widget shows. The loop stores 13108 values,
// 0 to 65535 in steps of 5, yet the widget stays empty until posted events are delivered and then
// shows the last one.
TEST(EditTest, TextIsStoredAtOnceAndShownWhenTheEventLoopRuns) {
  TEdit edit(nullptr);
  edit.setEnabled(false);
  for (int bits = 0; bits <= 65535; bits += 5) edit.SetText(std::to_string(bits));
  EXPECT_EQ(edit.Text(), "65535");
  EXPECT_EQ(edit.text(), "");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.text(), "65535");
}

// setText leaves the cursor at the end, which would scroll a value wider
// than its box out of sight at the front.
TEST(EditTest, AReadOnlyEditShowsTheBeginningOfALongText) {
  TEdit edit(nullptr);
  edit.resize(60, 24);
  edit.SetReadOnly(true);
  // These 81 characters are far wider than the 60 pixels of the box.
  edit.SetText("ab Zeichen 1, Bit 1: " + std::string(60, '0'));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(edit.cursorPosition(), 0);
}

// A bar without a parent, at the size it has in the main window. The seven numbers are the panel
// widths.
class StatusBarTest : public ::testing::Test {
 protected:
  StatusBarTest() { bar_.setGeometry(0, 0, 1126, 19); }
  TStatusBar bar_{nullptr, {150, 50, 150, 50, 50, 50, 50}};
};

TEST_F(StatusBarTest, PanelTextsAreStoredAtOnceAndShownWhenTheEventLoopRuns) {
  bar_.SetPanelText(0, "Zeichenzahl bereinigt");
  bar_.SetPanelText(1, "12");
  bar_.SetPanelText(3, "5");
  EXPECT_EQ(bar_.PanelText(1), "12");
  EXPECT_EQ(test_support::StatusPanel(bar_, 1)->text(), "");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(test_support::StatusPanel(bar_, 0)->text(), "Zeichenzahl bereinigt");
  EXPECT_EQ(test_support::StatusPanel(bar_, 1)->text(), "12");
  EXPECT_EQ(test_support::StatusPanel(bar_, 3)->text(), "5");
  // A panel that was given no text stays empty when the others are updated.
  EXPECT_EQ(test_support::StatusPanel(bar_, 2)->text(), "");
}

// The first six panels take 500 of the 1126 pixels, which leaves the last well over 400 even
// beside a size grip. Widening the bar to 1300 adds 174, all of it to the last panel.
TEST_F(StatusBarTest, PanelsKeepTheirWidthsAndTheLastTakesTheRest) {
  bar_.show();
  bar_.layout()->activate();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(test_support::StatusPanel(bar_, i)->width(), i == 0 || i == 2 ? 150 : 50) << i;
  const int last_width = test_support::StatusPanel(bar_, 6)->width();
  EXPECT_GT(last_width, 400);

  bar_.resize(1300, 19);
  // Runs the layout now rather than waiting for the event loop, so that the widths read next are
  // current.
  bar_.layout()->activate();
  EXPECT_EQ(test_support::StatusPanel(bar_, 1)->width(), 50);
  EXPECT_EQ(test_support::StatusPanel(bar_, 6)->width(), last_width + 174);
}

TEST(StaticTextTest, SizesItselfToCaptionAndFont) {
  TStaticText text(nullptr);
  text.SetCaption("kurz");
  const QSize short_size = text.size();
  text.SetCaption("Aktueller Arbeitsstand:");
  const QSize long_size = text.size();
  EXPECT_GT(long_size.width(), short_size.width());

  // The caption stays the long one, so the growth in both directions comes from the font alone.
  text.SetFont(TFont{"Times New Roman", 19, true, true, QColor(128, 0, 0)});
  EXPECT_GT(text.width(), long_size.width());
  EXPECT_GT(text.height(), long_size.height());
}

// The doomed edit asks for its update first and is gone before the updates run. Its entry must be
// dropped without touching the edit, and without keeping the survivor from getting its text.
TEST(PendingUpdatesTest, AControlDestroyedWhileWaitingIsLeftOut) {
  auto doomed = std::make_unique<TEdit>(nullptr);
  TEdit survivor(nullptr);
  doomed->SetText("1");
  survivor.SetText("2");
  doomed.reset();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(survivor.text(), "2");
}

}  // namespace
}  // namespace platform
