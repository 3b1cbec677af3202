// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TCodePicture: what the controls that show code trees (code_tree,
// code_forest) share. The control paints its picture filling its area, in
// the colours given; it takes the focus, so that a screen reader reads the
// description the program gives, and while it has the focus the style's
// focus frame lies over the picture, so that a keyboard user sees where the
// focus is. Each control says what it paints by Paint.
#pragma once

#include <QWidget>
#include <string_view>

#include "platform/controls/control.h"
#include "platform/pictures/code_tree_picture.h"

class QPainter;
class QRect;

namespace platform {

class TCodePicture : public TControl<QWidget> {
 public:
  void SetColors(const CodeTreeColors& colors);
  void SetAccessibleDescription(std::string_view description);
  // Paints the picture into `area`, as the control shows it, for a copy.
  virtual void Paint(QPainter& painter, const QRect& area) const = 0;

 protected:
  explicit TCodePicture(QWidget* parent);

  const CodeTreeColors& Colors() const { return colors_; }

  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  CodeTreeColors colors_;
};

}  // namespace platform
