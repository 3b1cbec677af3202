// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The Player of the play row on a bare slider, for what the windows' tests
// do not reach: "Tempo" changed while playing, a stop by the program that
// tells nobody, and a slider with nothing to play.
#include "ui/play_row.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <cstddef>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/track_bar.h"

namespace ui::testing {
namespace {

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    auto* layout = new QVBoxLayout(&form_);
    layout->addWidget(slider_);
    layout->addLayout(row_.layout);
    slider_->SetRange(0, 100);
  }

  int SpeedIndex(int steps_per_second) const {
    for (std::size_t i = 0; i < kPlaySpeeds.size(); ++i) {
      if (kPlaySpeeds[i] == steps_per_second) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no speed " << steps_per_second;
    return 0;
  }

  platform::TForm form_;
  platform::TTrackBar* slider_ = new platform::TTrackBar(&form_);
  PlayRow row_ = MakePlayRow(form_);
  // What the window is told, and where the slider stands then.
  std::vector<Player::Ended> ended_;
  std::vector<int> ended_at_;
  Player player_{row_, *slider_, [this](Player::Ended how) {
                   ended_.push_back(how);
                   ended_at_.push_back(slider_->Position());
                 }};
};

TEST_F(PlayerTest, ATempoChosenWhilePlayingTakesOverAtTheNextTick) {
  row_.speed->SetItemIndex(SpeedIndex(1));
  slider_->SetPosition(10);
  row_.play->Click();
  row_.timer->OnTimer();
  EXPECT_EQ(slider_->Position(), 11);

  row_.speed->SetItemIndex(SpeedIndex(500));  // 20 steps every 40 ms
  EXPECT_TRUE(player_.Playing());
  EXPECT_TRUE(row_.timer->Enabled());
  EXPECT_EQ(row_.timer->Interval(), 40);
  EXPECT_EQ(row_.play->Caption(), "&Anhalten");
  row_.timer->OnTimer();
  EXPECT_EQ(slider_->Position(), 31);

  row_.speed->SetItemIndex(SpeedIndex(20));  // 1 step every 50 ms
  EXPECT_EQ(row_.timer->Interval(), 50);
  row_.timer->OnTimer();
  EXPECT_EQ(slider_->Position(), 32);
  EXPECT_TRUE(ended_.empty());
}

TEST_F(PlayerTest, TheProgramsStopTellsNobodyAndTheNextClickPlaysAgain) {
  slider_->SetPosition(50);
  row_.play->Click();
  player_.Stop();
  EXPECT_FALSE(player_.Playing());
  EXPECT_EQ(row_.play->Caption(), "&Abspielen");
  EXPECT_TRUE(ended_.empty());

  row_.play->Click();  // plays on from where it stood, not from the start
  EXPECT_TRUE(player_.Playing());
  EXPECT_EQ(slider_->Position(), 50);
  row_.play->Click();
  EXPECT_EQ(ended_, std::vector<Player::Ended>{Player::Ended::kByUser});
}

TEST_F(PlayerTest, TheEndIsToldOnceAtTheLastStep) {
  row_.speed->SetItemIndex(SpeedIndex(500));
  slider_->SetPosition(90);
  row_.play->Click();
  row_.timer->OnTimer();
  EXPECT_EQ(slider_->Position(), 100);
  EXPECT_FALSE(player_.Playing());
  EXPECT_EQ(row_.play->Caption(), "&Abspielen");
  EXPECT_EQ(ended_, std::vector<Player::Ended>{Player::Ended::kAtEnd});
  EXPECT_EQ(ended_at_, std::vector<int>{100});
}

TEST_F(PlayerTest, ASliderWithNothingToPlayDoesNotStart) {
  slider_->SetRange(0, 0);
  row_.play->Click();
  EXPECT_FALSE(player_.Playing());
  EXPECT_EQ(row_.play->Caption(), "&Abspielen");
  EXPECT_TRUE(ended_.empty());
}

}  // namespace
}  // namespace ui::testing
