#!/usr/bin/env bash
# Builds the Debian package from the main build, installs it and starts it.
exec "$(dirname "$0")/package-check.sh" "$1"
