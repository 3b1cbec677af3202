// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/second_window_look.h"

#include <algorithm>
#include <string>

#include "ui/colours.h"

namespace ui::look {
namespace {

using platform::TFont;

// A small screen: 1366 × 768 with a task bar of 40 pixels, and frames as
// wide as Windows draws them around a window's client area.
constexpr int kScreenWidth = 1366;
constexpr int kWorkAreaHeight = 768 - 40;
constexpr int kBorder = 8;
constexpr int kTitleBar = 31;

constexpr int kGapToButtons = 8;
constexpr int kTop = 8;
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 680;
static_assert(kTop + kTitleBar + kClientHeight + kBorder <= kWorkAreaHeight);

}  // namespace

TFont Sans(int pixels, bool bold) { return {std::string(platform::kMsSansSerif), pixels, bold}; }
TFont HeadingFont() {
  return {std::string(platform::kTimesNewRoman), 19, true, true, ToQColor(kMaroon)};
}
TFont GridFont() { return {std::string(platform::kCourierNew), 15, true}; }
TFont TextFont() {
  return {std::string(platform::kCourierNew), 20, true, false, ToQColor(kYellow)};
}
TFont CodeFont() { return {std::string(platform::kCourierNew), 20, true, false, ToQColor(kWhite)}; }

QColor TextBackground() { return ToQColor(kNavy); }
QColor CodeBackground() { return ToQColor(kGreen); }
QColor BarColor() { return ToQColor(kNavy); }
QColor HighlightColor() { return ToQColor(kRed); }
QColor InnerSymbolColor() { return ToQColor(kMaroon); }
QColor FirstReadingColor() { return ToQColor(kBrightGreen); }
QColor ChangedMark() { return ToQColor(kYellow); }
QColor UnchangedMark() { return ToQColor(kSilver); }
QColor RemovedMark() { return ToQColor(kLightRed); }
QColor CodeMark() { return ToQColor(kWhite); }

QRect SecondWindowArea(SecondWindow window, const MainWindowPlace& main) {
  const int lower = static_cast<int>(window) * kTitleBar;
  // The frame stays on the screen even where the main window's buttons end
  // further right than its form places them today.
  const int left = std::min(main.frame_left + kBorder + main.buttons_right + kGapToButtons,
                            kScreenWidth - 2 * kBorder - kClientWidth);
  return QRect(left, kTop + lower, kClientWidth, kClientHeight - lower);
}

}  // namespace ui::look
