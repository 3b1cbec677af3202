// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window benchmarks' main() does once its own options are read: the
// program's application object, on the platform QT_QPA_PLATFORM names
// (offscreen when it names none), then the benchmarks the command line picks.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "platform/application/application.h"

inline int RunWidgetBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
