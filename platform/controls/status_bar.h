// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TStatusBar: the bar along the bottom edge of a form with fixed-width text
// panels, side by side from the left edge and as high as the bar, the last
// reaching to the size grip in the right corner. Panel texts are stored at
// once and reach the widgets before the next paint. Each panel is a label
// named "StatusPanel<index>", by which tools find it. The bar also tells a
// screen reader the results that its panels show (Announce).
#pragma once

#include <QStatusBar>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/pending_updates.h"

class QLabel;

namespace platform {

class Announcement;

class TStatusBar : public TControl<QStatusBar>, public Deferred {
  Q_OBJECT

 public:
  // One panel per width, in pixels, numbered from 0.
  TStatusBar(QWidget* parent, const std::vector<int>& panel_widths);

  int PanelCount() const { return static_cast<int>(texts_.size()); }
  const std::string& PanelText(int index) const {
    return texts_.at(static_cast<std::size_t>(index));
  }
  void SetPanelText(int index, std::string_view text);

  // Tells a screen reader `text` (Windows-1252) at once, as a notification;
  // nothing on screen changes.
  void Announce(std::string_view text);

  void Sync() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Count the receivers of PanelChanged, so that a write asks a number
  // instead of Qt's signal lock.
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;

 signals:
  // The program changed the text of the panel `index`; emitted at once,
  // before the panel shows it.
  void PanelChanged(int index, const QString& text);

 private:
  // Puts panel i at the sum of the widths before it, the last up to the grip.
  void PlacePanels();

  std::vector<int> widths_;
  std::vector<QLabel*> labels_;
  Announcement* announcement_;
  std::vector<std::string> texts_;
  int panel_changed_receivers_ = 0;
};

}  // namespace platform
