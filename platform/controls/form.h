// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm: a top-level window whose controls sit at fixed pixel positions. It
// gives the window the keyboard rules of a dialog-like form outside a
// QDialog: Enter clicks the first enabled default button, Escape the cancel
// button, and while a button, the grid or the form itself has the focus a
// plain letter works as that letter's mnemonic. A memo keeps Enter and
// Escape for itself.
//
// When a command disables the control that has the focus, the focus does not
// move on to the next control (where Qt would put it, and where a second Enter
// could press a button the user never chose): the form itself takes it. From
// there the keys above work as usual, and Tab and Shift+Tab go on in the tab
// order from the place of the control that lost the focus.
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"

namespace platform {

class TBitBtn;
class TStatusBar;

class TForm : public TControl<QWidget> {
 public:
  TForm();

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  // Outer position on the screen and the size of the client area.
  void SetPlacement(int left, int top, int client_width, int client_height);

  // Called once by TApplication::CreateForm after the controls exist and
  // before the window is shown; a failure is shown in the error box.
  std::function<void()> OnCreate;

  // The form's buttons in the window's order; Enter and Escape look here.
  void RegisterButton(TBitBtn& button);
  // Keeps the status bar along the bottom edge at the full width.
  void SetStatusBar(TStatusBar& status_bar);
  // Tab order: the given widgets, in this order, then the first again.
  void SetTabOrder(const std::vector<QWidget*>& order);
  // The control that takes the focus when the window opens, wherever it
  // stands in the tab order (the form file's ActiveControl).
  void SetActiveControl(QWidget* control) { active_control_ = control; }
  // Gives the focus to the active control where it is enabled and visible,
  // otherwise to the first enabled, visible control in the tab order.
  void FocusFirstControl();
  // Runs `handler` when `keys` are pressed while the window is active, with
  // the focus anywhere in it (a memo too); a failure is shown in the error box.
  void AddShortCut(const QKeySequence& keys, std::function<void()> handler);

 protected:
  // Qt asks here for the next control both for Tab and when the focused
  // control is disabled; the second keeps the focus on the form.
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
#ifdef __EMSCRIPTEN__
  // In the browser (form_browser.cpp): the window keeps its size and place,
  // and on closing gives the keyboard back to the window that had it before.
  void setVisible(bool visible) override;
  void changeEvent(QEvent* event) override;
#endif

 private:
  // Clicks the first enabled registered button that `matches`; false if none.
  bool ClickFirst(const std::function<bool(const TBitBtn&)>& matches);
  // The control that Tab (`next`) or Shift+Tab reaches from `from`, which
  // may itself be disabled; null if no control can take the focus.
  QWidget* TabNeighbour(QWidget& from, bool next) const;

  std::vector<TBitBtn*> buttons_;
  std::vector<QWidget*> tab_order_;
  QWidget* active_control_ = nullptr;
  TStatusBar* status_bar_ = nullptr;
  // The control that had the focus when a command disabled it and the form
  // took the focus; Tab goes on from its place.
  QPointer<QWidget> focus_left_;
};

}  // namespace platform
