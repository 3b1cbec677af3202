// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The comparison of the real window with the workflow model after an action
// of a random sequence: every field the commands change, the coding state,
// the keyboard focus, and what the Qt widgets themselves show. Each
// difference becomes one line of the report that a failing sequence prints.
#pragma once

#include <QWidget>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/ui/workflow_model.h"
#include "ui/coding_state.h"
#include "ui/main_form.h"

namespace ui::testing {

// Up to 100 characters of `win1252` from `from` on, escaped.
std::string Show(std::string_view win1252, std::size_t from = 0);

// The control of the real window at a focus place of the model.
QWidget* WidgetOf(TForm1& form, ModelFocus focus);

// The fields of the window and the coding state.
void CompareWindow(TForm1& form, const CodingState& state, const WorkflowModel& model,
                   std::ostream& out);
// The window's focus (where the next key goes once the window is active).
void CompareFocus(TForm1& form, const ModelWindow& want, std::ostream& out);
// After the event loop ran, the Qt widgets themselves show the same.
void CompareWidgets(TForm1& form, const ModelWindow& want, std::ostream& out);

}  // namespace ui::testing
