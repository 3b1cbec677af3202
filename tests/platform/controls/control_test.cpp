// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What every control shares, where a scroll area meets it: colours and a
// coloured font given to a memo or the grid leave its scroll bars with the
// application's colours, in whichever order they are given.
#include "platform/controls/control.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "platform/controls/font.h"
#include "platform/controls/memo.h"
#include "platform/controls/string_grid.h"

namespace platform {
namespace {

// Every role of every group of `widget`'s palette is the application's.
void ExpectApplicationPalette(const QWidget& widget) {
  const QPalette application = QApplication::palette(&widget);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      EXPECT_EQ(widget.palette().color(group, r), application.color(group, r))
          << "group " << group << ", role " << role;
    }
  }
}

TEST(ScrollBarLookTest, ScrollBarsOfColouredControlsKeepTheApplicationsColours) {
  const QColor navy(0, 0, 128);
  const QColor green(0, 128, 0);
  const QColor yellow(255, 255, 0);
  const QColor white(255, 255, 255);
  const struct {
    const char* name;
    std::function<std::unique_ptr<QAbstractScrollArea>()> build;
    QColor text;  // the text colour the control shows; invalid: the style's
  } kCases[] = {
      {"input memo: colour, then font",
       [&] {
         auto memo = std::make_unique<TMemo>(nullptr);
         memo->SetColor(navy);
         memo->SetFont(TFont{"Courier New", 16, true, false, yellow});
         return memo;
       },
       yellow},
      {"output memo: colour, then font",
       [&] {
         auto memo = std::make_unique<TMemo>(nullptr);
         memo->SetColor(green);
         memo->SetFont(TFont{"Courier New", 16, true, false, white});
         return memo;
       },
       white},
      // Colours given in the other order, as another control might.
      {"memo: font, then colour",
       [&] {
         auto memo = std::make_unique<TMemo>(nullptr);
         memo->SetFont(TFont{"Courier New", 16, true, false, white});
         memo->SetColor(green);
         return memo;
       },
       white},
      {"grid with a font of its own",
       [] {
         auto grid = std::make_unique<TStringGrid>(nullptr, 4, 33);
         grid->SetFont(TFont{"Courier New", 19, true, false});
         return grid;
       },
       QColor()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QAbstractScrollArea> area = c.build();
    if (c.text.isValid()) {
      ASSERT_EQ(area->palette().color(QPalette::Text), c.text);
    }
    ExpectApplicationPalette(*area->verticalScrollBar());
    ExpectApplicationPalette(*area->horizontalScrollBar());
  }
}

}  // namespace
}  // namespace platform
