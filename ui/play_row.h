// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The row under the slider of a window that plays its steps ("Schritte",
// "Decodieren"): "Abspielen", "Tempo" with its speeds and "Schließen", and
// the clock that plays, and the Player that plays a window's slider with
// them. One place, so that both windows play alike.
#pragma once

#include <QHBoxLayout>
#include <array>
#include <functional>

#include "platform/controls/bit_btn.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/static_text.h"
#include "platform/controls/timer.h"
#include "platform/controls/track_bar.h"

namespace ui {

// The speeds "Tempo" offers, in steps per second.
inline constexpr std::array<int, 8> kPlaySpeeds = {1, 2, 5, 10, 20, 50, 100, 500};

struct PlayRow {
  QHBoxLayout* layout;
  platform::TBitBtn* play;
  platform::TStaticText* speed_label;
  platform::TComboBox* speed;
  platform::TBitBtn* close;
  platform::TTimer* timer;
};

// Makes the row's controls on `form`, its buttons registered with it and
// "Tempo" at 10 steps per second, not yet bound to any handler.
PlayRow MakePlayRow(platform::TForm& form);

// How the clock plays the speed at `speed_index` of kPlaySpeeds: at most
// every 40 ms, several steps at a time when faster.
struct PlayPace {
  int interval_ms;
  int steps_per_tick;
};
PlayPace PaceOf(int speed_index);

// Plays `slider` with the row's controls: "Abspielen" starts playing (from
// the last step again at the first) and, as "Anhalten", stops it; each tick
// of the clock moves the slider on at the pace of "Tempo" until it reaches
// its end. The slider's own change handler shows each step; the window
// learns when playing ends by the user or at the last step. It binds the
// row's controls to itself, so it stays in one place for as long as they
// live.
class Player {
 public:
  enum class Ended { kByUser, kAtEnd };

  Player(const PlayRow& row, platform::TTrackBar& slider, std::function<void(Ended)> stopped);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  bool Playing() const { return timer_.Enabled(); }
  // Stops playing without telling the window, as when it closes or its
  // steps change.
  void Stop();

  // Handlers of the row.
  void PlayClick();
  void Tick();
  void SpeedChange();

 private:
  platform::TBitBtn& play_;
  platform::TComboBox& speed_;
  platform::TTimer& timer_;
  platform::TTrackBar& slider_;
  std::function<void(Ended)> stopped_;
  int steps_per_tick_ = 1;
};

}  // namespace ui
