// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The row under the slider of a window that plays its steps ("Schritte",
// "Decodieren"): "Abspielen", "Tempo" with its speeds and "Schließen", and
// the clock that plays. One place, so that both windows play alike; each
// window binds the controls to its own handlers.
#pragma once

#include <QHBoxLayout>
#include <array>

#include "platform/controls/bit_btn.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/static_text.h"
#include "platform/controls/timer.h"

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

}  // namespace ui
