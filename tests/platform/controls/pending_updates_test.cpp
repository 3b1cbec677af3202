// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Deferred widget updates: a control destroyed before its update is shown
// is left out.
#include "platform/controls/pending_updates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "platform/controls/edit.h"

namespace platform {
namespace {

TEST(PendingUpdatesTest, AControlDestroyedWhileWaitingIsLeftOut) {
  auto doomed = std::make_unique<TEdit>(nullptr);
  TEdit survivor(nullptr);
  doomed->SetText("1");
  survivor.SetText("2");
  doomed.reset();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(survivor.text(), "2");
}

}  // namespace
}  // namespace platform
