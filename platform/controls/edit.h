// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TEdit: a one-line text box over QLineEdit that shows a value the program
// writes. The main window uses it disabled, as a display of a number that
// changes with every step of a command; the evaluation window uses it
// read-only, so that a value can be selected and a screen reader reads it.
// Its text is stored at once and reaches the widget before the next paint.
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

#include "platform/controls/control.h"
#include "platform/controls/pending_updates.h"

namespace platform {

class TEdit : public TControl<QLineEdit>, public Deferred {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // A read-only edit shows a value that the user can select and copy, and
  // takes the focus, so that a screen reader reads it under its name.
  void SetReadOnly(bool read_only) { setReadOnly(read_only); }
  void Sync() override;

 signals:
  // The program changed the text (a write of the same text is no change);
  // emitted at once, before the widget shows it, so that every value of a
  // command's steps is seen, not only the last.
  void Changed(const QString& text);

 protected:
  // Count the receivers of Changed, so that a write asks a number instead
  // of Qt's signal lock.
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 private:
  std::string text_;
  int changed_receivers_ = 0;
};

}  // namespace platform
