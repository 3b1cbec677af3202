#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the two Windows deliverables from a folder laid out by stage.sh:
#   Tavik-Codierung-<version>-windows-x64.zip        the portable program
#   Tavik-Codierung-<version>-windows-x64-setup.exe  the German installer
#
#   scripts/windows/package.sh STAGE_DIR OUT_DIR VERSION
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(cd "${1:?usage: package.sh STAGE_DIR OUT_DIR VERSION}" && pwd)
mkdir -p "${2:?}"
out=$(cd "$2" && pwd)
version=${3:?}
name=Tavik-Codierung-$version-windows-x64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Texts for Windows: CR LF and a byte-order mark, so that Notepad of any
# Windows reads the umlauts.
to_windows_text() {  # source, destination
  { printf '\xEF\xBB\xBF'; sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1"; } >"$2"
}
to_windows_text "$top/packaging/windows/LIESMICH.txt" "$stage/LIESMICH.txt"

# The ZIP: one folder named after the version, with the same times on every
# file, so that the same build gives the same archive.
rm -f "$out/$name.zip"
cp -r "$stage" "$work/$name"
find "$work/$name" -exec touch -d "@${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct)}" {} +
(cd "$work" && find "$name" -type f | LC_ALL=C sort | zip -q -X -9 "$out/$name.zip" -@)

# The installer's file lists: every staged file, and the uninstaller's
# deletions of exactly those, deepest folders last.
{
  while IFS= read -r dir; do
    echo "SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
    find "$stage/$dir" -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r file; do
      echo "File \"$file\""
    done
  done < <(cd "$stage" && find . -type d | sed 's|^\./\{0,1\}||' | LC_ALL=C sort)
} >"$work/files.nsh"
{
  (cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | while IFS= read -r file; do
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) |
    while IFS= read -r dir; do
      echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
} >"$work/unfiles.nsh"

size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DICON="$top/packaging/tavik-codierung.ico" -DSIZE_KB="$size_kb" \
  -DFILES="$work/files.nsh" -DUNFILES="$work/unfiles.nsh" \
  -DLICENSE="$stage/Lizenzen/GPL-3.0-or-later.txt" \
  -DOUTFILE="$out/$name-setup.exe" "$top/packaging/windows/installer.nsi"

ls -l "$out/$name.zip" "$out/$name-setup.exe"
