#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Fetches Debian's qt6-base source package of the build machine's Qt version
# once, unpacks it with Debian's patches into the cache folder and prints
# that folder. The Qt for Windows and the Qt for WebAssembly builds both
# build out of this one tree, which neither writes into.
#
# TAVIK_CACHE_DIR names the cache folder (default: ~/.cache/tavik-codierung).
# Needs dpkg-dev (dpkg-source) and qt6-base-dev (whose version is fetched).
set -euo pipefail

readonly kQtSourcePackage=qt6-base

cache_root=${TAVIK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavik-codierung}
source_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
source=$cache_root/source-$kQtSourcePackage-$source_version
if [ -f "$source/.stamp" ]; then
  echo "$source"
  exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/fetch-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apt/lists/partial" "$work/download"

# Debian's source through a private apt folder: deb-src entries for the same
# archives and suites as the system's own entries (security updates
# included), which stay as they are.
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$sources" >"$work/apt/$(basename "$sources")"
done
: >"$work/apt/sources-list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/sources-list"
fi
apt_options=(-o "Dir::Etc::sourcelist=$work/apt/sources-list" -o "Dir::Etc::sourceparts=$work/apt"
             -o "Dir::State::Lists=$work/apt/lists" -o Debug::NoDropPrivs=true
             -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update >&2
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "$kQtSourcePackage" >&2)
# dpkg-source applies Debian's patches: the security fixes and build fixes
# that Debian's own Qt has.
dpkg-source -x "$work"/download/"$kQtSourcePackage"_*.dsc "$work/source" >&2
fetched=$(cd "$work/source" && dpkg-parsechangelog -S Version)
# The build machine's moc, rcc and uic must be of the same Qt version.
if [ "${fetched%%+*}" != "${source_version%%+*}" ]; then
  echo "The archive has $kQtSourcePackage $fetched, the build machine's Qt is $source_version." >&2
  exit 1
fi
echo "$kQtSourcePackage $fetched" >"$work/source/.stamp"
rm -rf "$source"
mv "$work/source" "$source"
echo "$source"
