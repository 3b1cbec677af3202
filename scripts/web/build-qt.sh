#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for WebAssembly once, from Debian's own qt6-base source package
# (the tree scripts/qt-source.sh unpacks, shared with the Windows build) with
# Debian's emscripten, into a cache folder outside the clone, and prints that
# folder. A later call with the same Qt version and the same configuration
# finds the stamp there and builds nothing.
#
#   scripts/web/build-qt.sh            prints the Qt prefix, building it first if needed
#   scripts/web/build-qt.sh --where    prints where the prefix is (or would be), builds nothing
#
# TAVIK_CACHE_DIR names the cache folder (default: ~/.cache/tavik-codierung).
# Needs the packages that ./dev web installs (emscripten, dpkg-dev,
# qt6-base-dev for the build machine's moc and rcc).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/web/emscripten-env.sh"

readonly kQtVersion=6.4.2
readonly kJobs=${TAVIK_JOBS:-$(nproc 2>/dev/null || echo 2)}

# What the program uses of Qt (Core, Gui, Widgets), and nothing more: every
# module, plugin and feature left out is build time saved on every fresh
# machine and bytes saved on every download. Qt for WebAssembly is always
# static and, without threads, single-threaded.
QT_CONFIGURE=(
  -release -static -platform wasm-emscripten
  -nomake examples -nomake tests
  -no-dbus -no-icu
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -qt-freetype  # Qt's bundled copies
  -no-libjpeg -no-gif -no-ico    # the icon is read as PNG; no other image formats
  -no-feature-thread
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
  -no-feature-concurrent -no-feature-testlib
  # Document formats and widgets the program never shows.
  -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter -no-feature-movie -no-feature-sessionmanager
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget
  -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber
  -no-feature-fontcombobox -no-feature-colordialog -no-feature-fontdialog
  -no-feature-filedialog -no-feature-wizard
  -no-feature-errormessage -no-feature-progressdialog -no-feature-keysequenceedit
  -no-feature-undoview -no-feature-columnview -no-feature-commandlinkbutton
  -no-feature-splashscreen -no-feature-toolbox
)

cache_root=${TAVIK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavik-codierung}
# The stamp names everything that decides what is built: the source package's
# version (that of the build machine's Qt, whose tools the build uses), the
# configuration above, the toolchain file and the compiler.
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
stamp_text=$(printf '%s\n' "qt6-base $source_version" "${QT_CONFIGURE[@]}"
             sha256sum "$kEmscriptenToolchain" | cut -c1-64
             emcc --version | head -n 1
             clang-14 --version | head -n 1)
stamp=$(printf '%s' "$stamp_text" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$kQtVersion-wasm-$stamp

if [ "${1:-}" = --where ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.stamp" ]; then
  echo "$prefix"
  exit 0
fi

source=$("$top/scripts/qt-source.sh")
work=$cache_root/work-wasm-$stamp
rm -rf "$work"
mkdir -p "$work/build"
emsdk_shim "$work/emsdk"

echo "Building Qt $kQtVersion for WebAssembly into $prefix with $kJobs jobs." >&2
started=$(date +%s)
(
  cd "$work/build"
  EMSDK=$work/emsdk "$source/configure" -prefix "$prefix" -qt-host-path /usr "${QT_CONFIGURE[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$kEmscriptenToolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  configured=$(date +%s)
  EMSDK=$work/emsdk cmake --build . --parallel "$kJobs"
  cmake --install .
  echo "Qt for WebAssembly: configure $((configured - started)) s," \
       "build and install $(($(date +%s) - configured)) s with $kJobs jobs."
) >&2
# The licences of Qt and of the third-party code built into the program, for
# the site.
mkdir -p "$prefix/licenses/3rdparty"
cp "$source"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licenses/"
for part in blake2 double-conversion easing freetype harfbuzz-ng icc libpng pcre2 pixman rfc6234 tinycbor zlib; do
  [ -d "$source/src/3rdparty/$part" ] || continue
  mkdir -p "$prefix/licenses/3rdparty/$part"
  find "$source/src/3rdparty/$part" -maxdepth 1 -type f \
    \( -iname 'licen[cs]e*' -o -iname 'copying*' -o -iname 'ftl.txt' \) \
    -exec cp {} "$prefix/licenses/3rdparty/$part/" \;
done
printf '%s\n' "$stamp_text" >"$prefix/.stamp"
rm -rf "$work"
echo "$prefix"
