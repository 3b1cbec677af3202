#!/usr/bin/env bash
# Builds the Debian package from the main build and checks it (lintian,
# AppStream, menu entry, a start of the program); with TAVIK_PACKAGE_INSTALL=1
# also installs and removes it. See scripts/package-check.sh.
exec "$(dirname "$0")/package-check.sh" "$1"
