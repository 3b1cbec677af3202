// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/application_shortcut.h"

#include <QShortcut>
#include <utility>

#include "platform/controls/handler_guard.h"

namespace platform {

// Ties a key to a handler through a QShortcut that is a child of the owner, so shortcut and
// connection end with it; each press goes through RunHandler.
void AddApplicationShortCut(QWidget& owner, const QKeySequence& keys,
                            std::function<void()> handler) {
  auto* shortcut = new QShortcut(keys, &owner);
  shortcut->setContext(Qt::ApplicationShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &owner,
                   [handler = std::move(handler)] { RunHandler(handler); });
}

}  // namespace platform
