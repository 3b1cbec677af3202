#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source package
# with Debian's MinGW-w64 cross compilers, into a cache folder outside the
# clone, and prints that folder. A later call with the same Qt version and the
# same configuration finds the stamp there and builds nothing.
#
#   scripts/windows/build-qt.sh            prints the Qt prefix, building it first if needed
#   scripts/windows/build-qt.sh --where    prints where the prefix is (or would be), builds nothing
#
# TAVIK_CACHE_DIR names the cache folder (default: ~/.cache/tavik-codierung).
# Needs the packages that ./dev windows installs (dpkg-dev for dpkg-source,
# the MinGW-w64 compilers, qt6-base-dev for the build machine's moc and rcc).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)

readonly kQtSourcePackage=qt6-base
# The build machine's Qt provides moc, rcc and uic (-qt-host-path); the
# source must be the same version.
readonly kQtVersion=6.4.2
readonly kJobs=${TAVIK_JOBS:-$(nproc 2>/dev/null || echo 2)}

# What the program and its tests use of Qt, and nothing more: every module,
# plugin and feature left out is build time saved on every fresh machine.
QT_CONFIGURE=(
  -release -shared               # DLLs, so that a user may swap Qt (LGPL)
  -nomake examples -nomake tests
  -no-opengl                     # the program paints with the raster engine only
  -no-dbus                       # Linux's desktop bus; Windows has none
  -no-icu                        # Windows-1252 is the program's own table
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng  # Qt's bundled copies, nothing from the build machine
  -no-freetype                   # Windows renders fonts with GDI; only the offscreen plugin needs FreeType
  -no-libjpeg -no-gif -no-ico    # the icon is read as PNG; no other image formats
  # Direct2D and DirectWrite: a second platform plugin (qdirect2d) that
  # compiles the whole windows plugin again, and a font engine the GDI one
  # replaces. Qt 6.4.2 links the windows plugin without Direct2D only when
  # DirectWrite 3 is off too.
  -no-direct2d -no-feature-directwrite -no-feature-directwrite3
  -no-feature-vulkan
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport
  -no-feature-concurrent
  -no-feature-tabletevent         # Debian's source drops the wintab headers it needs
  -no-feature-androiddeployqt     # Debian's cross.patch would build it for Windows
  # Document formats and widgets the program never shows.
  -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter -no-feature-movie -no-feature-sessionmanager
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget
  -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber
  -no-feature-fontcombobox -no-feature-colordialog -no-feature-fontdialog
  -no-feature-filedialog -no-feature-wizard  # inputdialog stays: the vista style includes it
  -no-feature-errormessage -no-feature-progressdialog -no-feature-keysequenceedit
  -no-feature-undoview -no-feature-columnview -no-feature-commandlinkbutton
  -no-feature-splashscreen -no-feature-toolbox
)

cache_root=${TAVIK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavik-codierung}
# The stamp names everything that decides what is built: the source package's
# version (that of the build machine's Qt, whose tools the build uses), the
# configuration above, the toolchain file and the compiler.
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
stamp_text=$(printf '%s\n' "$kQtSourcePackage $source_version" "${QT_CONFIGURE[@]}"
             cat "$top/cmake/mingw-w64-x86_64.cmake"
             x86_64-w64-mingw32-g++-posix --version | head -n 1)
stamp=$(printf '%s' "$stamp_text" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$kQtVersion-mingw64-$stamp

if [ "${1:-}" = --where ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.stamp" ]; then
  echo "$prefix"
  exit 0
fi

# Debian's source, unpacked once for both Qt builds (Windows and WebAssembly).
source=$("$top/scripts/qt-source.sh")
fetched=$(cd "$source" && dpkg-parsechangelog -S Version)
work=$cache_root/work-$stamp
rm -rf "$work"

echo "Building Qt $kQtVersion for Windows ($fetched) into $prefix; this takes 30 to 60 minutes." >&2
mkdir -p "$work/build"
(
  cd "$work/build"
  "$source/configure" -prefix "$prefix" -qt-host-path /usr "${QT_CONFIGURE[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  cmake --build . --parallel "$kJobs"
  cmake --install .
) >&2
# The licences of Qt and of the third-party code built into its DLLs, for
# the deliverables.
mkdir -p "$prefix/licenses/3rdparty"
cp "$source"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licenses/"
for part in blake2 double-conversion easing harfbuzz-ng icc libpng pcre2 pixman rfc6234 tinycbor zlib; do
  mkdir -p "$prefix/licenses/3rdparty/$part"
  find "$source/src/3rdparty/$part" -maxdepth 1 -type f \
    \( -iname 'licen[cs]e*' -o -iname 'copying*' \) -exec cp {} "$prefix/licenses/3rdparty/$part/" \;
done
printf '%s\n' "$stamp_text" >"$prefix/.stamp"
rm -rf "$work"
echo "$prefix"
