#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the web site from the browser build: the page, the program, the
# service worker that keeps them for offline use, the licences and the
# program's source, every file precompressed (.gz and .br) for servers that
# serve them; then the ZIP of the site beside it.
#
#   scripts/web/site.sh QT_PREFIX BUILD_DIR VERSION
# makes BUILD_DIR/out/site/ and BUILD_DIR/out/Tavik-Codierung-VERSION-web.zip.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=${1:?usage: site.sh QT_PREFIX BUILD_DIR VERSION}
build=${2:?usage: site.sh QT_PREFIX BUILD_DIR VERSION}
version=${3:?usage: site.sh QT_PREFIX BUILD_DIR VERSION}
out=$build/out
site=$out/site
page=$top/packaging/web
program=$build/program/app
readonly kFontDir=/usr/share/fonts/truetype/liberation2

rm -rf "$site"
mkdir -p "$site/Lizenzen"
cp "$program/tavik-codierung.js" "$program/tavik-codierung.wasm" "$site/"
cp "$page/start.js" "$page/style.css" "$site/"
cp "$top/packaging/tavik-codierung.png" "$site/"

# The program's source of this very version (the site carries Qt linked in).
source_archive=tavik-codierung-$version-quelltext.tar.gz
if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$top" archive --format=tar.gz --prefix="tavik-codierung-$version/" \
    -o "$site/$source_archive" HEAD
else
  tar -C "$top/.." -czf "$site/$source_archive" --exclude='build*' "$(basename "$top")"
fi

# The licences: the program's (GPL 3.0 or later), Qt's (LGPL 3.0; Qt is
# linked in statically, its source is Debian's qt6-base package) and that of
# the third-party code in Qt, the Liberation fonts' (SIL OFL 1.1).
cp "$top/COPYING" "$site/Lizenzen/Tavik-Codierung-GPL-3.0.txt"
cp -r "$qt/licenses" "$site/Lizenzen/Qt"
cp /usr/share/doc/fonts-liberation2/copyright "$site/Lizenzen/Liberation-Fonts.txt"
qt_source=$(cat "$qt/.stamp" | head -n 1)
{
  echo "<!DOCTYPE html><html lang=\"de\"><head><meta charset=\"utf-8\"><title>Lizenzen</title></head><body>"
  echo "<h1>Lizenzen von Tavik-Codierung $version im Browser</h1><ul>"
  echo "<li><a href=\"Tavik-Codierung-GPL-3.0.txt\">Tavik-Codierung</a>: GNU GPL 3.0 oder später;"
  echo "  <a href=\"../$source_archive\">Quelltext dieser Version</a></li>"
  echo "<li>Qt 6.4.2 (Core, Gui, Widgets, fest eingebunden): <a href=\"Qt/LGPL-3.0-only.txt\">GNU LGPL 3.0</a>;"
  echo "  Quelltext: Debians Quellpaket $qt_source, gebaut mit den Schaltern aus scripts/web/build-qt.sh;"
  echo "  <a href=\"Qt/3rdparty/\">Bestandteile anderer Autoren</a></li>"
  echo "<li>Liberation-Schriften: <a href=\"Liberation-Fonts.txt\">SIL Open Font License 1.1</a></li>"
  echo "</ul></body></html>"
} >"$site/Lizenzen/index.html"

# The page, with the version, the program's size (for the progress bar) and
# the source link filled in.
wasm_size=$(stat -c %s "$site/tavik-codierung.wasm")
sed -e "s|@VERSION@|$version|g" -e "s|@WASM_SIZE@|$wasm_size|g" -e "s|@SOURCE@|$source_archive|g" \
  "$page/index.html" >"$site/index.html"

# The service worker caches the files the page loads, under a name of their
# own: a new build is a new cache, and the old one is dropped.
offline_files=(./ index.html start.js style.css tavik-codierung.js tavik-codierung.wasm tavik-codierung.png)
cache_name=tavik-codierung-$version-$(cd "$site" && cat "${offline_files[@]:1}" | sha256sum | cut -c1-12)
files_js=$(printf "'%s', " "${offline_files[@]}")
sed -e "s|@CACHE@|$cache_name|g" -e "s|@FILES@|${files_js%, }|g" "$page/sw.js" >"$site/sw.js"

# Precompressed copies for servers that serve them (nginx's gzip_static and
# brotli_static, Apache's MultiViews, most static servers).
while IFS= read -r -d '' file; do
  gzip -9 -n -k "$file"
  brotli -q 9 -k "$file"
done < <(find "$site" -maxdepth 1 -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \) -print0)

rm -f "$out/Tavik-Codierung-$version-web.zip"
(cd "$out" && mv site "Tavik-Codierung-$version-web" &&
 zip -q -r -9 "Tavik-Codierung-$version-web.zip" "Tavik-Codierung-$version-web";
 mv "Tavik-Codierung-$version-web" site)
echo "Site: $site"
echo "ZIP: $out/Tavik-Codierung-$version-web.zip"
