// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TCodeTree: the control that shows a code tree (pictures/code_tree_picture.h)
// filling its area, on the control's base colour in its font. Its smallest
// size keeps the letters readable (a scroll box around it lets every part be
// reached below that); given less, it scales the tree down. It takes the
// focus, so that a screen reader reads it and the arrow keys scroll the box
// around it. The program gives every text, and describes the tree to screen
// readers through the accessible description. A double click or Space runs
// OnActivate (the evaluation window gives the tree the whole page).
#pragma once

#include <QSize>
#include <functional>

#include "platform/controls/code_picture.h"
#include "platform/pictures/code_tree_picture.h"

class QPainter;
class QRect;

namespace platform {

class TCodeTree : public TCodePicture {
 public:
  explicit TCodeTree(QWidget* parent);

  void SetTree(CodeTreePicture picture);
  // The letters below which the tree no longer shrinks but scrolls in the
  // box around it; 10 pixels unless set.
  void SetLeastLetters(int pixels);
  int LeastLetters() const { return least_letters_; }
  // Paints the tree into `area`, as the control shows it, for a copy.
  void Paint(QPainter& painter, const QRect& area) const override;

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public:
  std::function<void()> OnActivate;

 private:
  CodeTreePicture picture_;
  int least_letters_;
};

}  // namespace platform
