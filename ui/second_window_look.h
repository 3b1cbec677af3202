// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// How the second windows beside the main window look and where they open,
// in one place: their letters (larger than the main window's, for a
// projector), their colours (the main window's: the input yellow on navy,
// the code white on green), and the one rule that places each of them
// right of the main window's buttons on a small screen. The main window
// gives its place as a value; nothing here knows its form.
#pragma once

#include <QColor>
#include <QRect>

#include "platform/controls/font.h"

namespace ui::look {

// The windows' own letters, in `pixels`.
platform::TFont Sans(int pixels, bool bold = false);
// A window's heading, as the main window's title.
platform::TFont HeadingFont();
// A table of symbols and codes.
platform::TFont GridFont();
// The texts and the code string as the main window's memos show them.
platform::TFont TextFont();
platform::TFont CodeFont();

QColor TextBackground();  // the input's navy
QColor CodeBackground();  // the code's green
QColor BarColor();        // a bar of the chart
QColor HighlightColor();  // a bar or a node that stands out
QColor InnerSymbolColor();
QColor FirstReadingColor();
// The marks of a step: a change in the text's own colour (its letters in the
// background colour); a step that keeps its character in grey; a removal as
// a bar in red; a symbol's code in the code's colour.
QColor ChangedMark();
QColor UnchangedMark();
QColor RemovedMark();
QColor CodeMark();

// Where the main window stands: the left edge of its frame on the screen, as
// its form places it, and how far right of its client area's left edge its
// buttons end.
struct MainWindowPlace {
  int frame_left = 0;
  int buttons_right = 0;
};

// The second windows, each with a place of its own.
enum class SecondWindow { kEvaluation = 0, kSteps = 1, kDecode = 2 };

// The client area a second window opens with: right of the main window's
// buttons, 640 pixels wide, on a screen of 1366 × 768 whose task bar takes
// the bottom 40 pixels, with a frame as wide as Windows draws it. Each
// later window stands one title bar lower, so that the earlier window's
// title stays in view to be clicked, and ends where the earlier one ends.
// The rectangle's corner is the frame's, its size the client area's.
QRect SecondWindowArea(SecondWindow window, const MainWindowPlace& main);

}  // namespace ui::look
