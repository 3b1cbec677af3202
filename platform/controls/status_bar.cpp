// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/status_bar.h"

#include <QLabel>
#include <QMetaMethod>
#include <QResizeEvent>
#include <QSizeGrip>
#include <algorithm>

#include "platform/controls/announcement.h"
#include "platform/text/win1252.h"

namespace platform {

TStatusBar::TStatusBar(QWidget* parent, const std::vector<int>& panel_widths)
    : TControl(parent),
      widths_(panel_widths),
      announcement_(new Announcement(this)),
      texts_(panel_widths.size()) {
  setSizeGripEnabled(true);
  // The panels are placed by the bar itself (PlacePanels), not added to
  // QStatusBar's layout, which would put its own spacing between them and
  // keep them a few pixels off the bar's edges. A temporary message could
  // never hide them either.
  for (std::size_t i = 0; i < panel_widths.size(); ++i) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    labels_.push_back(label);
  }
  PlacePanels();
}

void TStatusBar::SetPanelText(int index, std::string_view text) {
  std::string& stored = texts_.at(static_cast<std::size_t>(index));
  if (stored == text) return;
  stored.assign(text);
  ScheduleSync();
  // A command writes a count per step: the text is converted only for a
  // receiver.
  if (panel_changed_receivers_ > 0) emit PanelChanged(index, ToQString(stored));
}

void TStatusBar::connectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&TStatusBar::PanelChanged)) ++panel_changed_receivers_;
}

void TStatusBar::disconnectNotify(const QMetaMethod& signal) {
  if (signal == QMetaMethod::fromSignal(&TStatusBar::PanelChanged) && panel_changed_receivers_ > 0)
    --panel_changed_receivers_;
}

void TStatusBar::Announce(std::string_view text) { announcement_->Announce(ToQString(text)); }

void TStatusBar::Sync() {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const QString text = ToQString(texts_[i]);
    if (labels_[i]->text() != text) labels_[i]->setText(text);
  }
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  TControl::resizeEvent(event);
  PlacePanels();
}

void TStatusBar::PlacePanels() {
  // The size grip sits in the bottom right corner; the last panel reaches
  // up to it.
  const QSizeGrip* grip = findChild<QSizeGrip*>();
  const int end = width() - (grip != nullptr && isSizeGripEnabled() ? grip->sizeHint().width() : 0);
  int left = 0;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const bool last = i + 1 == labels_.size();
    const int panel_width = last ? std::max(0, end - left) : widths_[i];
    labels_[i]->setGeometry(left, 0, panel_width, height());
    left += panel_width;
  }
}

}  // namespace platform
