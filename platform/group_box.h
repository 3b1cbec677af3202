// TGroupBox: a frame with a caption, over QGroupBox, that holds other
// controls.
#pragma once

#include <QGroupBox>
#include <string_view>

#include "platform/control.h"

namespace platform {

class TGroupBox : public TControl<QGroupBox> {
 public:
  explicit TGroupBox(QWidget* parent);
  void SetCaption(std::string_view caption);
};

}  // namespace platform
