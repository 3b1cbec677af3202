// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

#include "platform/controls/bit_btn.h"
#include "platform/controls/handler_guard.h"
#include "platform/controls/status_bar.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

// A multi-line text box keeps Enter for itself and passes Escape up; neither
// may press a button from there.
bool IsTextBox(const QWidget* widget) {
  return qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr;
}

// Controls that take no typed characters, so a plain letter is free to act
// as a mnemonic.
bool TakesNoCharacters(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

// The widget that takes the focus for `widget`: the end of its focus proxies.
const QWidget* FocusTaker(const QWidget& widget) {
  const QWidget* taker = &widget;
  while (taker->focusProxy() != nullptr) taker = taker->focusProxy();
  return taker;
}

// Whether Tab may stop at `widget` inside `window`, by the rules Qt applies
// when it walks the tab order: enabled, visible, taking the focus by Tab, and
// not an inner part of a control whose focus it forwards (a memo's viewport).
bool TakesTabFocus(const QWidget& widget, const QWidget& window) {
  const QWidget* taker = FocusTaker(widget);
  return &widget != &window && window.isAncestorOf(&widget) && widget.isEnabled() &&
         widget.isVisibleTo(&window) && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
         !(taker != &widget && taker->isAncestorOf(&widget));
}

}  // namespace

TForm::TForm() : TControl(nullptr) { setFont(ToQFont(WindowFont())); }

std::string TForm::Caption() const { return ToWin1252(windowTitle()); }

void TForm::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void TForm::SetPlacement(int left, int top, int client_width, int client_height) {
  move(left, top);  // a window's position is that of its frame
  resize(client_width, client_height);
}

void TForm::RegisterButton(TBitBtn& button) { buttons_.push_back(&button); }

void TForm::SetStatusBar(TStatusBar& status_bar) {
  status_bar_ = &status_bar;
  status_bar_->setGeometry(0, height() - status_bar_->height(), width(), status_bar_->height());
}

void TForm::SetTabOrder(const std::vector<QWidget*>& order) {
  tab_order_ = order;
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm::FocusFirstControl() {
  std::vector<QWidget*> candidates = tab_order_;
  if (active_control_ != nullptr) candidates.insert(candidates.begin(), active_control_);
  for (QWidget* widget : candidates) {
    if (widget->isEnabled() && widget->isVisibleTo(this) &&
        (widget->focusPolicy() & Qt::TabFocus)) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  focusNextChild();
}

void TForm::AddShortCut(const QKeySequence& keys, std::function<void()> handler) {
  auto* shortcut = new QShortcut(keys, this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this,
          [handler = std::move(handler)] { RunHandler(handler); });
}

QWidget* TForm::TabNeighbour(QWidget& from, bool next) const {
  for (QWidget* widget = &from;;) {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    if (widget == nullptr || widget == &from) return nullptr;
    if (TakesTabFocus(*widget, *this)) return widget;
  }
}

bool TForm::focusNextPrevChild(bool next) {
  QWidget* focus = focusWidget();
  if (focus != nullptr && focus != this && !focus->isEnabled()) {
    // The focused control has just been disabled (Qt disables it before it
    // asks): the form keeps the focus, so that no other control receives a
    // key meant for the one that is gone. A screen reader hears of it through
    // the focus event that setFocus sends.
    focus_left_ = focus;
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (focus == this && focus_left_ != nullptr) {
    QWidget* neighbour = TabNeighbour(*focus_left_, next);
    if (neighbour == nullptr) return false;
    neighbour->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return TControl::focusNextPrevChild(next);
}

bool TForm::ClickFirst(const std::function<bool(const TBitBtn&)>& matches) {
  for (TBitBtn* button : buttons_) {
    if (button->isEnabled() && matches(*button)) {
      button->Click();
      return true;
    }
  }
  return false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const QWidget* focus = focusWidget();
  const int key = event->key();

  if (modifiers == Qt::NoModifier && !IsTextBox(focus)) {
    if (key == Qt::Key_Escape) {
      ClickFirst([](const TBitBtn& b) { return b.Cancel(); });
      return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ClickFirst([](const TBitBtn& b) { return b.Default(); });
      return;
    }
  }
  // The letter alone counts as Alt with the letter; Qt::Key values of
  // letters are their capitals, as in a mnemonic's key sequence.
  // The form holding the focus itself takes no characters either.
  if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) &&
      (focus == this || TakesNoCharacters(focus))) {
    const QKeySequence with_alt(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    if (ClickFirst([&with_alt](const TBitBtn& b) { return b.Mnemonic() == with_alt; })) return;
  }
  TControl::keyPressEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
  TControl::resizeEvent(event);
  if (status_bar_ != nullptr) {
    status_bar_->setGeometry(0, height() - status_bar_->height(), width(), status_bar_->height());
  }
}

}  // namespace platform
