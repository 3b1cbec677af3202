# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# What Debian's emscripten needs around it, sourced by the web scripts.

# Emscripten's own CMake toolchain file, which Qt's toolchain file loads.
readonly kEmscriptenToolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Emscripten's JavaScript tools find Debian's node modules (acorn and the
# like) here.
export NODE_PATH=/usr/share/nodejs

# Qt's configure finds emscripten only through an emsdk folder: the file
# .emscripten there names the emscripten folder inside it. This makes such a
# folder that points at Debian's emscripten: its files, and emcc and em++,
# which Debian keeps in /usr/bin (a wrapper that runs the script of its name).
emsdk_shim() {  # folder
  local root=$1/upstream/emscripten entry
  mkdir -p "$root"
  for entry in /usr/share/emscripten/*; do
    ln -sfn "$entry" "$root/$(basename "$entry")"
  done
  ln -sfn /usr/share/emscripten/wrapper "$root/emcc"
  ln -sfn /usr/share/emscripten/wrapper "$root/em++"
  # shellcheck disable=SC2016
  printf '%s\n' "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$1/.emscripten"
}
