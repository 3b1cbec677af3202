#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the Windows program as a user receives it, in one folder that runs
# from anywhere with nothing installed: the program, the DLLs it loads (Qt
# and the MinGW-w64 runtime, found by reading each file's import table), the
# Qt plugins it uses, Qt's German texts, the Liberation fonts, qt.conf, a
# German LIESMICH.txt and the licences.
#
#   scripts/windows/stage.sh QT_PREFIX BUILD_DIR STAGE_DIR [EXTRA_EXE ...]
#
# Extra programs (the test programs) are copied in beside the program, with
# the DLLs they need besides (Qt Test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=${1:?usage: stage.sh QT_PREFIX BUILD_DIR STAGE_DIR [EXTRA_EXE ...]}
build=${2:?}
stage=${3:?}
shift 3

readonly OBJDUMP=x86_64-w64-mingw32-objdump
readonly STRIP=x86_64-w64-mingw32-strip
# Where the DLLs come from: Qt, then the compiler's and MinGW-w64's runtime.
readonly DLL_DIRS=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
# The plugins the program loads: the window system and the native style.
readonly PLUGINS=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
readonly FONT_DIR=/usr/share/fonts/truetype/liberation2
readonly TRANSLATIONS=(/usr/share/qt6/translations/qtbase_de.qm)

rm -rf "$stage"
mkdir -p "$stage"

# The DLLs `file` imports that are not Windows' own, found in DLL_DIRS.
imports_of() {
  "$OBJDUMP" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
find_dll() {
  local dir
  for dir in "${DLL_DIRS[@]}"; do
    if [ -f "$dir/$1" ]; then
      echo "$dir/$1"
      return
    fi
  done
}
declare -A copied=()
copy_with_dlls() {  # file, destination folder
  local file=$1 dest=$2 dll found
  cp "$file" "$dest/"
  # Symbols serve only a debugger; Debian's runtime DLLs carry theirs whole.
  "$STRIP" --strip-unneeded "$dest/$(basename "$file")"
  while IFS= read -r dll; do
    [ -n "${copied[${dll,,}]:-}" ] && continue
    found=$(find_dll "$dll")
    [ -n "$found" ] || continue  # Windows' own (KERNEL32.dll, USER32.dll, ...)
    copied[${dll,,}]=1
    copy_with_dlls "$found" "$stage"
  done < <(imports_of "$file")
}

# Qt's project setup puts a Windows build's programs at the top of the build
# folder, beside the DLLs they would need there.
copy_with_dlls "$build/tavik-codierung.exe" "$stage"
for plugin in "${PLUGINS[@]}"; do
  mkdir -p "$stage/$(dirname "$plugin")"
  copy_with_dlls "$qt/plugins/$plugin" "$stage/$(dirname "$plugin")"
done
for exe in "$@"; do
  copy_with_dlls "$exe" "$stage"
done

# Qt finds its plugins beside the program by itself; qt.conf points its
# translations folder there too (without it, Qt looks one folder above its
# DLLs, as in a Qt installation).
cp "$top/packaging/windows/qt.conf" "$stage/"
mkdir -p "$stage/translations"
cp "${TRANSLATIONS[@]}" "$stage/translations/"

# The metric-compatible stand-ins for Times New Roman, Courier New and MS Sans
# Serif (Liberation Serif, Mono and Sans), which the program loads only where
# Windows lacks one of its faces.
mkdir -p "$stage/fonts"
cp "$FONT_DIR"/Liberation{Sans,Serif,Mono}-{Regular,Bold,Italic,BoldItalic}.ttf "$stage/fonts/"

mkdir -p "$stage/Lizenzen"
# The program's own licence, with CR LF for Notepad; the installer shows the
# same file on its licence page.
sed 's/$/\r/' "$top/LICENSES/GPL-3.0-or-later.txt" >"$stage/Lizenzen/GPL-3.0-or-later.txt"
sed 's/$/\r/' "$top/packaging/copyright" >"$stage/Lizenzen/tavik-codierung.txt"
cp -r "$qt/licenses/." "$stage/Lizenzen/Qt/"
cp /usr/share/doc/fonts-liberation2/copyright "$stage/Lizenzen/Liberation-Fonts.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/Lizenzen/GCC-Laufzeit.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/Lizenzen/MinGW-w64.txt"
