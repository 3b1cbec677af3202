// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/code_tree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/pictures/code_tree_layout.h"

namespace platform {

// Holds a tree and the smallest letter size allowed for it, and works out its size hints from both
// and the font. The setters therefore tell the layout as well as schedule a repaint. A double
// click or Space goes to OnActivate if one is set; other input goes on to the base class.
TCodeTree::TCodeTree(QWidget* parent)
    : TCodePicture(parent), least_letters_(tree_layout::kReadableFont) {
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TCodeTree::SetTree(CodeTreePicture picture) {
  picture_ = std::move(picture);
  // Layouts keep the size hints they have asked for, so without this the new tree would be laid
  // out in the old one's size.
  updateGeometry();
  update();
}

void TCodeTree::Paint(QPainter& painter, const QRect& area) const {
  PaintCodeTree(painter, area, font(), palette().color(QPalette::Text),
                palette().color(QPalette::Base), Colors(), picture_);
}

void TCodeTree::SetLeastLetters(int pixels) {
  least_letters_ = pixels;
  updateGeometry();
  update();
}

QSize TCodeTree::minimumSizeHint() const {
  return MinimumCodeTreeSize(picture_, font(), 0, least_letters_);
}

QSize TCodeTree::sizeHint() const { return minimumSizeHint(); }

int TCodeTree::heightForWidth(int width) const {
  return MinimumCodeTreeSize(picture_, font(), width, least_letters_).height();
}

void TCodeTree::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnActivate && event->button() == Qt::LeftButton) {
    OnActivate();
    return;
  }
  TCodePicture::mouseDoubleClickEvent(event);
}

void TCodeTree::keyPressEvent(QKeyEvent* event) {
  // Space with a modifier held, and the arrow keys, fall through to the base class, which lets
  // them travel on to the parent.
  if (OnActivate && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    OnActivate();
    return;
  }
  TCodePicture::keyPressEvent(event);
}

}  // namespace platform
