// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/pending_updates.h"

#include <QCoreApplication>
#include <QEvent>
#include <vector>

namespace platform {
namespace {

QEvent::Type FlushEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

Deferred::~Deferred() {
  if (scheduled_) PendingUpdates::Instance().Remove(this);
}

void Deferred::ScheduleSync() {
  if (!scheduled_) PendingUpdates::Instance().Add(this);
}

void Deferred::SyncIfScheduled() {
  if (!scheduled_) return;
  PendingUpdates::Instance().Remove(this);
  Sync();
}

PendingUpdates& PendingUpdates::Instance() {
  // Never destroyed: controls may outlive the application object in tests,
  // and their destructors still unregister here.
  static auto* instance = new PendingUpdates;
  return *instance;
}

void PendingUpdates::Add(Deferred* control) {
  if (control->scheduled_) return;
  control->scheduled_ = true;
  scheduled_.push_back(control);
  if (!posted_ && QCoreApplication::instance() != nullptr) {
    posted_ = true;
    // High priority puts the flush ahead of the low-priority update requests
    // that carry the paints.
    QCoreApplication::postEvent(this, new QEvent(FlushEventType()), Qt::HighEventPriority);
  }
}

void PendingUpdates::Remove(Deferred* control) {
  control->scheduled_ = false;
  std::erase(scheduled_, control);
}

void PendingUpdates::FlushAll() {
  // One at a time from the front: a Sync may schedule or destroy another
  // control, and the list must stay valid through it.
  while (!scheduled_.empty()) {
    Deferred* control = scheduled_.front();
    scheduled_.erase(scheduled_.begin());
    control->scheduled_ = false;
    control->Sync();
  }
}

bool PendingUpdates::event(QEvent* e) {
  if (e->type() != FlushEventType()) return QObject::event(e);
  posted_ = false;
  FlushAll();
  return true;
}

}  // namespace platform
