// The static text sizes itself to its caption and font.
#include "platform/controls/static_text.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSize>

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

}  // namespace
}  // namespace platform
