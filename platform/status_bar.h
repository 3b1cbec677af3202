// TStatusBar: the bar along the bottom edge of a form with fixed-width text
// panels, the last taking the extra width, and a size grip. Panel texts are
// stored at once and reach the widgets before the next paint.
#pragma once

#include <QStatusBar>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/pending_updates.h"

class QLabel;

namespace platform {

class TStatusBar : public TControl<QStatusBar>, public Deferred {
 public:
  // One panel per width, in pixels, numbered from 0.
  TStatusBar(QWidget* parent, const std::vector<int>& panel_widths);

  int PanelCount() const { return static_cast<int>(texts_.size()); }
  const std::string& PanelText(int index) const {
    return texts_.at(static_cast<std::size_t>(index));
  }
  void SetPanelText(int index, std::string_view text);
  // Runs after the program changed a panel's text, with the panel's index.
  std::function<void(int)> OnPanelChange;
  QLabel* PanelLabel(int index) const;

  void Sync() override;

 private:
  std::vector<QLabel*> labels_;
  std::vector<std::string> texts_;
};

}  // namespace platform
