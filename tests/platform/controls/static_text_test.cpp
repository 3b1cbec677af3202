// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The static text sizes itself to its caption and font.
#include "platform/controls/static_text.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/controls/font.h"

namespace platform {
namespace {

TEST(StaticTextTest, SizesItselfToCaptionAndFont) {
  TStaticText text(nullptr);
  text.SetCaption("kurz");
  const QSize short_size = text.size();
  text.SetCaption("Aktueller Arbeitsstand:");
  const QSize long_size = text.size();
  EXPECT_GT(long_size.width(), short_size.width());

  text.SetFont(TFont{"Times New Roman", 19, true, true, QColor(128, 0, 0)});
  EXPECT_GT(text.width(), long_size.width());
  EXPECT_GT(text.height(), long_size.height());
}

// In a layout, a text that wraps takes the width it is given and the
// height of its lines.
TEST(StaticTextTest, AWrappingTextTakesTheLayoutsWidthAndTheHeightOfItsLines) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  TStaticText& text = *new TStaticText(&window);
  column->addWidget(&text);
  column->addStretch(1);
  text.SetCaption("Noch nichts auszuwerten: Es gibt noch keinen Codesatz.");
  text.SetWordWrap(true);
  window.resize(120, 300);
  window.show();
  const int line = text.fontMetrics().height();
  EXPECT_LE(text.width(), 120);
  EXPECT_GE(text.height(), 3 * line);
  window.resize(900, 300);
  QCoreApplication::processEvents();
  EXPECT_LT(text.height(), 2 * line);
}

}  // namespace
}  // namespace platform
