// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Deferred bringing-up-to-date of Qt widgets. A control stores every value
// the program writes at once, but copies it into its Qt widget only when the
// event loop runs again: a cleaning writes the memo up to 65,534 times in one
// click, and updating the QPlainTextEdit each time would take seconds.
// Flushing happens through one high-priority posted event, which Qt handles
// before the paint requests of the same loop iteration.
#pragma once

#include <QObject>
#include <vector>

namespace platform {

class Deferred {
 public:
  virtual ~Deferred();
  // Copies the stored value into the Qt widget.
  virtual void Sync() = 0;

 protected:
  // Asks for Sync() before the next paint; cheap when already asked.
  void ScheduleSync();
  bool SyncScheduled() const { return scheduled_; }
  // Syncs now when a sync is pending, e.g. before user input reaches the
  // widget, so that the input applies to the text the program wrote.
  void SyncIfScheduled();

 private:
  friend class PendingUpdates;
  bool scheduled_ = false;
};

class PendingUpdates : public QObject {
 public:
  static PendingUpdates& Instance();
  // Syncs every scheduled control now (before a modal box, a grab, a test read).
  void FlushAll();

 protected:
  bool event(QEvent* e) override;

 private:
  // A control schedules and unschedules itself.
  friend class Deferred;
  void Add(Deferred* control);
  void Remove(Deferred* control);

  std::vector<Deferred*> scheduled_;
  bool posted_ = false;
};

}  // namespace platform
