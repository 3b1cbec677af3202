// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TPopupMenu: the context menu of one control, over QMenu, with TMenuItem
// entries over QAction. It opens at the mouse pointer on a right click, and
// at the control's current place (a grid's current cell) for the context-menu
// key or Shift+F10, so that it is reachable without a mouse. OnPopup runs
// just before it opens, so that the program can enable or disable its items
// from the state of that moment.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class TMenuItem {
 public:
  explicit TMenuItem(QAction& action);

  std::string Caption() const;
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Shows `keys` beside the caption: the shortcut by which the window
  // reaches the same command (the form's own shortcut does that work).
  void SetShortCut(const QKeySequence& keys);

  // Runs when the item is chosen; a failure is shown in the error box.
  std::function<void()> OnClick;
  // What choosing the item does: nothing while disabled, OnClick otherwise.
  void Click();

  // The action that shows the item in a menu.
  QAction& Action() { return action_; }

 private:
  QAction& action_;
};

class TPopupMenu : public QObject {
 public:
  // The menu of `control`, which owns it.
  explicit TPopupMenu(QWidget& control);
  ~TPopupMenu() override;

  // Appends an item; the menu owns it.
  TMenuItem& AddItem(std::string_view caption);

  // Runs just before the menu opens; a failure is shown and the menu stays shut.
  std::function<void()> OnPopup;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs OnPopup, then opens the menu at `global_pos`; returns at once.
  void Popup(const QPoint& global_pos);
  // Where a menu opened by the keyboard appears, in global coordinates.
  QPoint KeyboardPoint() const;

  QWidget& control_;
  QMenu* menu_;  // a child of the control
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace platform
