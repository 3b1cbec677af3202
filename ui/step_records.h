// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the last clean and of the last generate, recorded from the
// engine's own reports while the workflow runs the commands, for the step
// window ("Schritte"). A new clean replaces the clean's steps and drops the
// generate's, which belonged to the text before; a new generate replaces
// the generate's. Every other command leaves both as they are. The workflow
// tells of each new record by its signals.
#pragma once

#include <optional>

#include "engine/coding.h"

namespace ui {

struct StepRecords {
  // Whether a clean has run since the program started.
  bool CleanRan = false;
  // The steps of the last clean; none before it, or when they could not be
  // kept (out of memory), which never stops the command itself.
  std::optional<coding::CleanStepRecord> Clean;
  // The steps of the last generate since that clean; none before it.
  std::optional<coding::EncodeStepRecord> Encode;
};

}  // namespace ui
