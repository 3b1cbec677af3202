// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/coding_state.h"

namespace ui {

CodingState& ModuleCodingState() {
  // Released at exit in reverse order of its fields: the code string first,
  // then the cleaned text.
  static CodingState state;
  return state;
}

}  // namespace ui
