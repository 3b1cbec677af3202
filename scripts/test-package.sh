#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the main build and checks it (lintian,
# AppStream, menu entry, a start of the program); with TAVIK_PACKAGE_INSTALL=1
# also installs and removes it. See scripts/package-check.sh.
exec "$(dirname "$0")/package-check.sh" "$1"
