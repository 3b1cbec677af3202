// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A status bar's panel as tools find it: the label the bar names
// "StatusPanel<index>".
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace test_support {

// The panel `index` of `bar`; null when the bar has no such panel.
inline QLabel* StatusPanel(const QWidget& bar, int index) {
  return bar.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(index),
                                Qt::FindDirectChildrenOnly);
}

}  // namespace test_support
