// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/second_windows.h"

namespace ui {

// The signal comes once a command has ended, so the open windows read its finished result.
SecondWindows::SecondWindows(const Workflow& workflow) {
  connect(&workflow, &Workflow::CommandDone, this, [this] { RefreshOpen(); });
}

SecondWindows::~SecondWindows() = default;

void SecondWindows::AddMenuItem(WindowId window, platform::TMenuItem& item) {
  windows_[window].items.push_back(&item);
}

// The id must come from Add. A form that was hidden stays in its entry, so it is refreshed and
// shown again, not made anew.
void SecondWindows::Open(WindowId window) {
  Entry& entry = windows_[window];
  if (!entry.offered()) return;
  if (!entry.form) entry.form = entry.make();
  platform::TForm& form = *entry.form;
  // Read before show(), after which the form is visible in either case.
  const bool first_showing = !form.isVisible();
  entry.refresh(form);
  if (first_showing) form.FocusFirstControl();
  form.show();
  form.raise();
  form.activateWindow();
}

void SecondWindows::EnableMenuItems() {
  for (Entry& entry : windows_) {
    const bool offered = entry.offered();
    for (platform::TMenuItem* item : entry.items) item->SetEnabled(offered);
  }
}

void SecondWindows::RefreshOpen() {
  for (Entry& entry : windows_) {
    // Hidden forms are skipped, as Open refreshes them before showing them.
    if (entry.form && entry.form->isVisible()) entry.refresh(*entry.form);
  }
}

}  // namespace ui
