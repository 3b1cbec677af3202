// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The harness of the random sequences: a real window, offscreen, on which an
// action is carried out as a user carries it out (keys to wherever the focus
// is, clicks, typed and pasted texts, message boxes answered) while the
// workflow model takes the same step; afterwards the window is compared with
// the model.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/ui/form_fixture.h"
#include "tests/ui/random_action.h"
#include "tests/ui/workflow_model.h"

namespace ui::testing {

class SequenceHarness : public FormTest {
 protected:
  // A new window on a fresh coding state, opened as Application::Run opens
  // it, with the focus in its first control.
  void NewWindow();

  // Carries out `a` on the window and on the model; returns what differs
  // afterwards, if anything.
  std::optional<std::string> Perform(const Action& a, WorkflowModel& model);

  // Draws the next actions; restarted with every new window.
  RandomActions actions_;
  // The message boxes answered so far: empty input, too long.
  std::array<std::uint64_t, 2> boxes_{};

 private:
  QPlainTextEdit* MemoOf(const Action& a);
  // The keyboard reaches the window only while it is active; a message box
  // that just closed may have left it inactive, as a window manager would
  // give it back. Activation restores the window's own focus; it sets none.
  void Activate();
  // A key as the user presses it: to whatever has the focus.
  void KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A mouse click into a memo's text or a grid cell, which moves the focus
  // there as Qt does for a click.
  void ClickInto(QWidget* widget);
  static void Type(QPlainTextEdit* memo, std::u16string_view text);
  // Types or pastes the action's text; returns the message of the box a
  // declined paste opens.
  std::optional<std::string> Edit(const Action& a, WorkflowModel& model);
};

}  // namespace ui::testing
