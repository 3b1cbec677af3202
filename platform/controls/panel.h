// TPanel: a raised frame of one pixel in the button face colour, over
// QFrame, that holds other controls.
#pragma once

#include <QFrame>

#include "platform/controls/control.h"

namespace platform {

class TPanel : public TControl<QFrame> {
 public:
  explicit TPanel(QWidget* parent);
};

}  // namespace platform
