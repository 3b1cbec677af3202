// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/popup_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

bool OpensMenu(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

TMenuItem::TMenuItem(QAction& action) : action_(action) {
  QObject::connect(&action_, &QAction::triggered, &action_, [this] { Click(); });
}

std::string TMenuItem::Caption() const { return ToWin1252(action_.text()); }

bool TMenuItem::Enabled() const { return action_.isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { action_.setEnabled(enabled); }

void TMenuItem::SetShortCut(const QKeySequence& keys) {
  action_.setShortcut(keys);
  // Only while the menu itself has the keyboard; the window has its own.
  action_.setShortcutContext(Qt::WidgetShortcut);
  action_.setShortcutVisibleInContextMenu(true);
}

void TMenuItem::Click() {
  if (!action_.isEnabled()) return;
  if (OnClick) RunHandler(OnClick);
}

TPopupMenu::TPopupMenu(QWidget& control)
    : QObject(&control), control_(control), menu_(new QMenu(&control)) {
  control_.installEventFilter(this);
  // A right click lands on a scroll area's viewport, not on the area.
  if (auto* view = qobject_cast<QAbstractScrollArea*>(&control_)) {
    view->viewport()->installEventFilter(this);
  }
}

TPopupMenu::~TPopupMenu() = default;

TMenuItem& TPopupMenu::AddItem(std::string_view caption) {
  QAction* action = menu_->addAction(ToQString(caption));
  items_.push_back(std::make_unique<TMenuItem>(*action));
  return *items_.back();
}

void TPopupMenu::Popup(const QPoint& global_pos) {
  RunHandler([this, global_pos] {
    if (OnPopup) OnPopup();
    // The control may have a font of its own (the grid's); the menu reads
    // like the rest of the window.
    menu_->setFont(control_.window()->font());
    menu_->popup(global_pos);
  });
}

bool TPopupMenu::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (watched == &control_ && OpensMenu(*static_cast<QKeyEvent*>(event))) {
        Popup(KeyboardPoint());
        return true;
      }
      break;
    case QEvent::ContextMenu: {
      const auto* request = static_cast<QContextMenuEvent*>(event);
      // Some window systems follow the context-menu key with a request of
      // their own; the key press has opened the menu already.
      if (request->reason() != QContextMenuEvent::Keyboard) Popup(request->globalPos());
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

QPoint TPopupMenu::KeyboardPoint() const {
  if (const auto* view = qobject_cast<const QAbstractItemView*>(&control_)) {
    const QRect cell = view->visualRect(view->currentIndex());
    const QRect shown = cell.intersected(view->viewport()->rect());
    if (!shown.isEmpty()) return view->viewport()->mapToGlobal(shown.bottomLeft());
  }
  return control_.mapToGlobal(control_.rect().center());
}

}  // namespace platform
