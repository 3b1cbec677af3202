// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility interface of an object, as Qt's AT-SPI bridge reaches it
// for a screen reader; the test fails where there is none.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QObject>

namespace test_support {

inline QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

}  // namespace test_support
