// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_forest.h"

#include <QPainter>
#include <utility>

namespace platform {

// Keeps the forest to show and paints it with the colours and the focus handling of TCodePicture,
// whose paintEvent calls Paint here; a new forest only schedules a repaint.
TCodeForest::TCodeForest(QWidget* parent) : TCodePicture(parent) {}

void TCodeForest::SetForest(ForestPicture forest) {
  forest_ = std::move(forest);
  update();
}

void TCodeForest::Paint(QPainter& painter, const QRect& area) const {
  PaintForest(painter, area, font(), palette().color(QPalette::Text),
              palette().color(QPalette::Base), Colors(), forest_);
}

}  // namespace platform
