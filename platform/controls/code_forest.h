// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TCodeForest: the control that shows a forest of code trees
// (pictures/forest_picture.h) filling its area, on the control's base colour
// in its font. It takes the focus, so that a screen reader reads its
// description; the program gives every text.
#pragma once

#include <QSize>
#include <QWidget>
#include <string_view>

#include "platform/controls/control.h"
#include "platform/pictures/forest_picture.h"

class QPainter;
class QRect;

namespace platform {

class TCodeForest : public TControl<QWidget> {
 public:
  explicit TCodeForest(QWidget* parent);

  void SetForest(ForestPicture forest);
  const ForestPicture& Forest() const { return forest_; }
  void SetColors(const CodeTreeColors& colors);
  void SetAccessibleDescription(std::string_view description);
  // Paints the forest into `area`, as the control shows it, for a copy.
  void Paint(QPainter& painter, const QRect& area) const;

  QSize minimumSizeHint() const override { return {200, 150}; }
  QSize sizeHint() const override { return {600, 400}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  ForestPicture forest_;
  CodeTreeColors colors_;
};

}  // namespace platform
