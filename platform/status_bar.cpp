/*
 * Keeps one label and one Windows-1252 string per panel in parallel vectors; SetPanelText changes
 * only the string, and Sync later converts it and copies it to the label.
 */
#include "platform/status_bar.h"

#include <QLabel>

#include "platform/win1252.h"

namespace platform {

TStatusBar::TStatusBar(QWidget* parent, const std::vector<int>& panel_widths)
    : TControl(parent), texts_(panel_widths.size()) {
  setSizeGripEnabled(true);
  for (std::size_t i = 0; i < panel_widths.size(); ++i) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    // With widths {80, 120}, panel 0 stays 80 wide; panel 1 is at least 120 and stretches.
    const bool last = i + 1 == panel_widths.size();
    if (last) {
      label->setMinimumWidth(panel_widths[i]);
    } else {
      label->setFixedWidth(panel_widths[i]);
    }
    // Permanent widgets: a temporary message could never hide the panels.
    addPermanentWidget(label, last ? 1 : 0);
    labels_.push_back(label);
  }
}

void TStatusBar::SetPanelText(int index, std::string_view text) {
  // A negative index becomes a huge size_t, so at() throws before anything changes.
  std::string& stored = texts_.at(static_cast<std::size_t>(index));
  if (stored == text) return;
  stored.assign(text);
  ScheduleSync();
  emit PanelChanged(index, ToQString(stored));
}

QLabel* TStatusBar::PanelLabel(int index) const {
  return labels_.at(static_cast<std::size_t>(index));
}

// ScheduleSync is given no index, so this compares every panel.
void TStatusBar::Sync() {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const QString text = ToQString(texts_[i]);
    if (labels_[i]->text() != text) labels_[i]->setText(text);
  }
}

}  // namespace platform
