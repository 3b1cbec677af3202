// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/console.h"

namespace app {

void UseParentConsole() {}

}  // namespace app
