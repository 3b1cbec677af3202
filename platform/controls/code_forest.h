// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TCodeForest: the control that shows a forest of code trees
// (pictures/forest_picture.h) filling its area, on the control's base colour
// in its font. It takes the focus, so that a screen reader reads its
// description; the program gives every text.
#pragma once

#include <QSize>

#include "platform/controls/code_picture.h"
#include "platform/pictures/forest_picture.h"

class QPainter;
class QRect;

namespace platform {

class TCodeForest : public TCodePicture {
 public:
  explicit TCodeForest(QWidget* parent);

  void SetForest(ForestPicture forest);
  const ForestPicture& Forest() const { return forest_; }
  // Paints the forest into `area`, as the control shows it, for a copy.
  void Paint(QPainter& painter, const QRect& area) const override;

  QSize minimumSizeHint() const override { return {200, 150}; }
  QSize sizeHint() const override { return {600, 400}; }

 private:
  ForestPicture forest_;
};

}  // namespace platform
