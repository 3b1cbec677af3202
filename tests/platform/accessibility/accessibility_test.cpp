// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is shown of the form, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.
#include "platform/accessibility/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "platform/controls/form.h"
#include "platform/text/win1252_literal.h"
#include "tests/support/accessible_interface.h"

namespace platform {
namespace {

using test_support::Accessible;

TEST(AccessibilityTest, FormIsAWindowNamedByItsCaption) {
  TForm form;
  form.SetCaption("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "_win1252);
  QAccessibleInterface* iface = Accessible(&form);
  EXPECT_EQ(iface->role(), QAccessible::Window);
  EXPECT_EQ(iface->text(QAccessible::Name),
            QStringLiteral("Tavik-Codierung Häufigkeit reduziertem Zeichensatz "));
  form.SetCaption("Anders");
  EXPECT_EQ(iface->text(QAccessible::Name), "Anders");
}

}  // namespace
}  // namespace platform
