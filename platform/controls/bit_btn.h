// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TBitBtn: a push button with a picture, over QPushButton. Its Kind gives the
// picture, the caption when the button has none of its own, and the role:
// OK buttons are default buttons (Enter), the Cancel button answers Escape,
// and a Close button closes the form that holds it instead of running a
// handler. The '&' in a caption marks the mnemonic letter.
#pragma once

#include <QKeySequence>
#include <QPushButton>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls/control.h"
#include "platform/pictures/bit_btn_kind.h"

namespace platform {

class TBitBtn : public TControl<QPushButton> {
 public:
  explicit TBitBtn(QWidget* parent);

  void SetKind(TBitBtnKind kind);
  bool Default() const { return kind_ == TBitBtnKind::bkOK; }
  bool Cancel() const { return kind_ == TBitBtnKind::bkCancel; }

  // The caption with its '&'; the kind's caption while no own one is set.
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  // Alt with the caption's mnemonic letter, or an empty sequence: Qt's own
  // rule, by which setText gave the button its Alt shortcut, so that the
  // form's plain-letter path can never differ from it.
  QKeySequence Mnemonic() const;

  // Runs when the button is clicked (mouse, Enter, Escape, mnemonic, Space).
  std::function<void()> OnClick;

  // What a click does: nothing while disabled or while a modal box blocks
  // the window; closes the form for a Close button; otherwise runs OnClick,
  // showing any escaping failure in the application's error box.
  void Click();

 protected:
  // Alt with the mnemonic clicks at once, as Space and Enter do, instead of
  // Qt's delayed animated click.
  bool event(QEvent* e) override;

 private:
  void UpdateCaption();

  TBitBtnKind kind_ = TBitBtnKind::bkCustom;
  std::string own_caption_;
};

}  // namespace platform
