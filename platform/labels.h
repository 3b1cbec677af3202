// The fixed-text controls: TStaticText (a caption that sizes itself to its
// text), TPanel (a raised frame) and TGroupBox (a captioned frame).
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <string_view>

#include "platform/control.h"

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

class TPanel : public TControl<QFrame> {
 public:
  explicit TPanel(QWidget* parent);  // raised bevel of 1 pixel, button face
};

class TGroupBox : public TControl<QGroupBox> {
 public:
  explicit TGroupBox(QWidget* parent);
  void SetCaption(std::string_view caption);
};

}  // namespace platform
