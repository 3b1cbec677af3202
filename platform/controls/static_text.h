// TStaticText: a fixed caption over QLabel that sizes itself to its text and
// font, as the window's labels do.
#pragma once

#include <QLabel>
#include <string_view>

#include "platform/controls/control.h"

namespace platform {

class TStaticText : public TControl<QLabel> {
 public:
  explicit TStaticText(QWidget* parent);
  void SetCaption(std::string_view caption);
  // Places the text at (left, top) and sizes the control to its caption.
  void SetPosition(int left, int top);

 protected:
  void changeEvent(QEvent* e) override;
};

}  // namespace platform
