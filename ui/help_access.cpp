// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_access.h"

#include <QKeySequence>

#include "platform/controls/application_shortcut.h"
#include "ui/about_form.h"
#include "ui/help_form.h"

namespace ui {
namespace {

const QKeySequence kHelpKeys(Qt::Key_F1);
const QKeySequence kAboutKeys(Qt::SHIFT | Qt::Key_F1);

// Shows `window`, in front and with the keyboard; the first time with the
// focus on its first control.
void BringUp(platform::TForm& window) {
  // Read before show(), which would make it true. A window that was closed and is opened again is
  // not visible either, so its focus also starts at the first control; one already open keeps its
  // focus.
  const bool first_showing = !window.isVisible();
  if (first_showing) window.FocusFirstControl();
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

HelpAccess::HelpAccess(QWidget& main_window) {
  // Both handlers keep a pointer to this object, so it must exist whenever one of the keys can
  // still reach them.
  platform::AddApplicationShortCut(main_window, kHelpKeys, [this] { ShowHelp(); });
  platform::AddApplicationShortCut(main_window, kAboutKeys, [this] { ShowAbout(); });
}

// Defined here, where both form classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete its window.
HelpAccess::~HelpAccess() = default;

void HelpAccess::ShowHelp() {
  if (!help_form_) {
    help_form_ = std::make_unique<THelpForm>();
    // Connected once, when the window is made, so the button in the help opens the same single
    // window as Shift+F1.
    help_form_->OnAbout = [this] { ShowAbout(); };
  }
  BringUp(*help_form_);
}

void HelpAccess::ShowAbout() {
  if (!about_form_) about_form_ = std::make_unique<TAboutForm>();
  BringUp(*about_form_);
}

void HelpAccess::AddMenuItem(platform::TPopupMenu& menu) { Bind(menu.AddItem("Hilfe ...")); }

void HelpAccess::AddMenuItem(platform::TMemo& memo) { Bind(memo.AddMenuItem("Hilfe ...")); }

void HelpAccess::Bind(platform::TMenuItem& item) {
  item.SetShortCut(kHelpKeys);
  item.OnClick = [this] { ShowHelp(); };
}

}  // namespace ui
