// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/play_row.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/second_window_look.h"

namespace ui {
namespace {

// An index into kPlaySpeeds, not a speed.
constexpr int kStartSpeed = 3;  // 10 steps per second
// Playing moves at most this often, several steps at a time when faster.
constexpr int kShortestTick = 40;

std::string SpeedCaption(int speed) {
  return std::to_string(speed) + (speed == 1 ? " Schritt je Sekunde" : " Schritte je Sekunde");
}

}  // namespace

// Builds the controls without handlers for playing; a Player made from the row adds these.
PlayRow MakePlayRow(platform::TForm& form) {
  PlayRow row{};
  row.layout = new QHBoxLayout;
  row.play = new platform::TBitBtn(&form);
  row.play->SetKind(platform::TBitBtnKind::bkCustom);
  row.play->SetCaption("&Abspielen");
  form.RegisterButton(*row.play);
  row.layout->addWidget(row.play);

  row.speed_label = new platform::TStaticText(nullptr);
  row.speed_label->SetFont(look::Sans(14));
  row.speed_label->SetCaption("&Tempo:");
  row.speed_label->setWordWrap(false);
  row.layout->addWidget(row.speed_label, 0, Qt::AlignVCenter);
  row.speed = new platform::TComboBox(&form);
  std::vector<std::string> speeds;
  // The list keeps the order of kPlaySpeeds, because PaceOf takes the selected index as an index
  // into that array.
  for (const int speed : kPlaySpeeds) speeds.push_back(SpeedCaption(speed));
  row.speed->SetItems(speeds);
  row.speed->SetAccessibleName("Tempo");
  // Without the buddy, the label's Alt+T would not reach the list.
  row.speed_label->setBuddy(row.speed);
  row.layout->addWidget(row.speed);
  row.layout->addStretch(1);

  row.close = new platform::TBitBtn(&form);
  row.close->SetKind(platform::TBitBtnKind::bkClose);
  form.RegisterButton(*row.close);
  row.layout->addWidget(row.close);

  row.timer = new platform::TTimer(&form);
  // Must be set before a Player is made, whose constructor reads it for the first pace.
  row.speed->SetItemIndex(kStartSpeed);
  return row;
}

// Slow speeds shorten the interval, fast ones lengthen the stride: 10 steps per second give 100 ms
// and 1 step, 100 would give 40 ms and 4 steps. Division rounds down, so 3 per second give 333 ms
// and 0 steps, which the lower bound raises to 1. An index of -1, no selection, counts as the
// first speed.
PlayPace PaceOf(int speed_index) {
  const auto index = static_cast<std::size_t>(
      std::clamp(speed_index, 0, static_cast<int>(kPlaySpeeds.size()) - 1));
  const int speed = kPlaySpeeds[index];
  const int interval = std::max(kShortestTick, 1000 / speed);
  return {interval, std::max(1, speed * interval / 1000)};
}

// Keeps references to the controls, and the handlers capture `this`, so the player must neither
// move nor die before the last event.
Player::Player(const PlayRow& row, platform::TTrackBar& slider, std::function<void(Ended)> stopped)
    : play_(*row.play),
      speed_(*row.speed),
      timer_(*row.timer),
      slider_(slider),
      stopped_(std::move(stopped)) {
  play_.OnClick = [this] { PlayClick(); };
  timer_.OnTimer = [this] { Tick(); };
  speed_.OnChange = [this] { SpeedChange(); };
  SpeedChange();
}

// Does not call `stopped_`; PlayClick and Tick do so afterwards with their reason.
void Player::Stop() {
  timer_.SetEnabled(false);
  play_.SetCaption("&Abspielen");
}

void Player::PlayClick() {
  if (Playing()) {
    Stop();
    stopped_(Ended::kByUser);
    return;
  }
  if (slider_.Max() == 0) return;
  play_.SetCaption("&Anhalten");
  timer_.SetEnabled(true);
  // From the last step, playing starts again at the first.
  if (slider_.Position() >= slider_.Max()) slider_.SetPosition(0);
}

// The last stride is cut to the end: 4 steps from 26 of 27 land on 27. The timer is off before the
// callback runs.
void Player::Tick() {
  const int next = std::min(slider_.Position() + steps_per_tick_, slider_.Max());
  slider_.SetPosition(next);
  if (next < slider_.Max()) return;
  Stop();
  stopped_(Ended::kAtEnd);
}

// Stride and interval belong together and change as a pair, also during playing.
void Player::SpeedChange() {
  const PlayPace pace = PaceOf(speed_.ItemIndex());
  steps_per_tick_ = pace.steps_per_tick;
  timer_.SetInterval(pace.interval_ms);
}

}  // namespace ui
