#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a configured build folder and checks it: its
# fields and files, lintian (no error, no warning), the AppStream metadata
# (appstreamcli), the menu entry (desktop-file-validate), the icons and the
# versions it names. Then it starts the program: by default from the
# unpacked package, without touching the system; with TAVIK_PACKAGE_INSTALL=1
# (CI sets it) it installs the package with apt-get, starts the installed
# program, checks that `man tavik-codierung` finds the manual page, removes
# the package again and checks that nothing of it is left behind.
#
# A start counts as good only when the program is still running after 5
# seconds offscreen, so that `timeout` has to end it.
#
# Usage: scripts/package-check.sh <build-dir>
#
# Environment:
#   TAVIK_PACKAGE_INSTALL=1   install, start and remove the package (as root)
#   TAVIK_APT_LOCK_TIMEOUT    seconds apt-get waits while another package
#                             manager holds dpkg's lock (default 300)
#   TAVIK_JOBS                parallel build jobs (default: Ninja's)
set -euo pipefail

readonly kPackage=tavik-codierung
readonly kRunSeconds=5
readonly kLockTimeout=${TAVIK_APT_LOCK_TIMEOUT:-300}
# The metadata's id is the desktop file's name, not a reverse domain name:
# that needs a domain the project owns, and an id is not changed lightly.
readonly kAppstreamAccepted=(--override=cid-desktopapp-is-not-rdns=info)

Fail() {
  echo "package-check: FAIL: $*" >&2
  exit 1
}
trap 'echo "package-check: FAIL: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

Step() { echo "== $*"; }

[[ $# -eq 1 ]] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
build_dir=$(cd "$1" 2>/dev/null && pwd) || Fail "no build folder '$1'"
[[ -f "$build_dir/CPackConfig.cmake" ]] ||
  Fail "no CPackConfig.cmake in $build_dir (configure with TAVIK_BUILD_GUI=ON)"
for tool in cmake cpack dpkg-deb desktop-file-validate lintian appstreamcli man timeout; do
  command -v "$tool" >/dev/null ||
    Fail "'$tool' is missing (Debian: cmake dpkg-dev desktop-file-utils lintian appstream man-db)"
done

install=no
case "${TAVIK_PACKAGE_INSTALL:-0}" in
  1) install=yes ;;
  0 | "") ;;
  *) Fail "TAVIK_PACKAGE_INSTALL is '$TAVIK_PACKAGE_INSTALL', not 1 or 0" ;;
esac
[[ "$install" == no || $(id -u) -eq 0 ]] || Fail "TAVIK_PACKAGE_INSTALL=1 needs root"

# apt-get that waits while another package manager runs: DPkg::Lock::Timeout
# makes it wait for dpkg's locks (lock-frontend, lock); apt's archive lock
# has no such setting, so a failure on that lock is tried again, within the
# same time limit. (dpkg itself fails at once on a held lock.)
apt_get() {
  local deadline=$((SECONDS + kLockTimeout)) status
  while :; do
    status=0
    DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout="$kLockTimeout" "$@" \
      2>&1 | tee "$scratch/apt.log" || status=$?
    [[ $status -ne 0 ]] || return 0
    grep -q 'Could not get lock' "$scratch/apt.log" && ((SECONDS < deadline)) || return "$status"
    echo "package-check: another package manager holds apt's lock; trying again in 5 s"
    sleep 5
  done
}
installed_packages() {
  dpkg-query -W -f='${binary:Package} ${db:Status-Abbrev}\n' | awk '$2 == "ii" { print $1 }' | sort
}

scratch=$(mktemp -d)
installed_here=no
Cleanup() {
  if [[ "$installed_here" == yes ]]; then
    apt_get purge "$kPackage" >/dev/null 2>&1 || echo "package-check: could not remove $kPackage" >&2
  fi
  rm -rf "$scratch"
}
trap Cleanup EXIT

# --- Build the package ------------------------------------------------------
Step "building the program and the package in $build_dir"
cmake --build "$build_dir" ${TAVIK_JOBS:+-j "$TAVIK_JOBS"} --target "$kPackage" "$kPackage-pages"
rm -f "$build_dir/${kPackage}"_*.deb
(cd "$build_dir" && cpack -G DEB) || Fail "cpack could not build the package"
debs=("$build_dir/${kPackage}"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || Fail "expected one ${kPackage}_*.deb in $build_dir"
deb=${debs[0]}

# --- Metadata and contents --------------------------------------------------
Step "dpkg-deb --info $(basename "$deb")"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$kPackage" ]] || Fail "package name is '$(field Package)'"
[[ $(field Section) == education ]] || Fail "section is '$(field Section)', not education"
version=$(field Version)
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[[ "$version" == "$project_version" ]] ||
  Fail "package version $version is not the project's version $project_version"
depends=$(field Depends)
for dep in qt6-translations-l10n fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ ",$depends," == *[\ ,]"$dep"[\ ,\(]* ]] || Fail "Depends lacks $dep: $depends"
done

Step "dpkg-deb --contents $(basename "$deb")"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
icon_sizes=(16 22 24 32 48 64 128 256)
expected=(./usr/bin/$kPackage
          ./usr/share/applications/$kPackage.desktop
          ./usr/share/metainfo/$kPackage.metainfo.xml
          ./usr/share/icons/hicolor/scalable/apps/$kPackage.svg
          ./usr/share/man/man1/$kPackage.1.gz
          ./usr/share/doc/$kPackage/copyright
          ./usr/share/doc/$kPackage/changelog.gz
          ./usr/share/lintian/overrides/$kPackage)
for size in "${icon_sizes[@]}"; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$kPackage.png")
done
for path in "${expected[@]}"; do
  grep -q " $path\$" <<<"$contents" || Fail "package lacks $path"
done

unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"

Step "lintian (fails on any error or warning)"
lintian --fail-on error,warning --display-info --info "$deb" ||
  Fail "lintian reports an error or a warning"
echo "lintian: no error, no warning"

Step "appstreamcli validate"
metainfo="$unpacked/usr/share/metainfo/$kPackage.metainfo.xml"
appstreamcli validate --no-net "${kAppstreamAccepted[@]}" "$metainfo" ||
  Fail "appstreamcli rejects the AppStream metadata"

Step "desktop-file-validate"
desktop="$unpacked/usr/share/applications/$kPackage.desktop"
desktop-file-validate "$desktop" || Fail "desktop-file-validate rejects the desktop entry"

# The metadata must launch this desktop entry, and both name the same icon
# and program.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ "$launchable" == "$kPackage.desktop" ]] ||
  Fail "the metadata launches '$launchable', not $kPackage.desktop"
grep -qx "Icon=$kPackage" "$desktop" || Fail "the desktop entry's icon is not $kPackage"
grep -qx "Exec=$kPackage" "$desktop" || Fail "the desktop entry does not start $kPackage"

# The newest changelog entry and the newest release of the metadata are this
# version.
changelog_version=$(gzip -dc "$unpacked/usr/share/doc/$kPackage/changelog.gz" |
                    sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$version" ]] ||
  Fail "the changelog's newest entry is $changelog_version, the package $version"
release_version=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ "$release_version" == "$version" ]] ||
  Fail "the metadata's newest release is $release_version, the package $version"

# Each icon is a PNG of its folder's size (IHDR width and height); the 32 x 32
# one is the window's own indexed picture.
for size in "${icon_sizes[@]}"; do
  icon="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$kPackage.png"
  ihdr=$(od -An -tx1 -j12 -N17 "$icon" | tr -d ' \n')
  printf -v want '49484452%08x%08x' "$size" "$size"
  [[ "$ihdr" == "$want"* ]] || Fail "icon ${size}x${size} is not a $size x $size PNG ($ihdr)"
  if [[ $size -eq 32 ]]; then
    [[ "${ihdr:26:2}" == 03 ]] || Fail "icon 32x32 is not an indexed PNG (colour type ${ihdr:26:2})"
  fi
done

# --- Install or unpack --------------------------------------------------------
if [[ "$install" == yes ]]; then
  if dpkg-query -W -f='${db:Status-Abbrev}' "$kPackage" 2>/dev/null | grep -q '^ii'; then
    Fail "$kPackage is installed already; remove it first (apt-get purge $kPackage)"
  fi
  Step "apt-get install $(basename "$deb") (waits up to ${kLockTimeout} s for dpkg's lock)"
  before=$(installed_packages)
  installed_here=yes
  apt_get install --no-install-recommends "$deb" || Fail "apt-get could not install the package"
  dpkg-query -W -f='${db:Status-Abbrev}' "$kPackage" | grep -q '^ii' ||
    Fail "$kPackage is not installed after apt-get install"
  pulled_in=$(comm -13 <(echo "$before") <(installed_packages) | grep -vx "$kPackage" || true)
  program=/usr/bin/$kPackage
  [[ -f /usr/share/qt6/translations/qtbase_de.qm ]] ||
    Fail "Qt's German translations (qtbase_de.qm) are not installed"
  page=$(man -w "$kPackage") || Fail "man does not find the manual page of $kPackage"
  [[ "$page" == /usr/share/man/man1/$kPackage.1.gz ]] || Fail "man finds $page"
  echo "man $kPackage: $page"
else
  Step "unpacked into $unpacked (nothing installed)"
  program="$unpacked/usr/bin/$kPackage"
fi
[[ -x "$program" ]] || Fail "$program is not an executable"

missing=$(ldd "$program" | grep 'not found' || true)
[[ -z "$missing" ]] || Fail "libraries missing for $program: $missing"

# --- Start it -----------------------------------------------------------------
Step "$program --version (no display)"
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  Fail "--version ended with an error"
[[ "$(head -n 1 <<<"$shown")" == "$kPackage $version" ]] || Fail "--version shows '$shown'"
[[ "$(sed -n 2p <<<"$shown")" == "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>." ]] ||
  Fail "--version names no licence in its second line: '$shown'"
echo "$shown"

Step "starting $program offscreen for $kRunSeconds s"
runtime_dir="$scratch/runtime"
mkdir -m 700 "$runtime_dir"
log="$scratch/run.log"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir" \
  timeout "$kRunSeconds" "$program" >"$log" 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
  sed 's/^/  | /' "$log" >&2
  if [[ $status -eq 0 ]]; then
    Fail "the program ended by itself within $kRunSeconds s (exit code 0)"
  fi
  Fail "the program ended within $kRunSeconds s with exit code $status"
fi
if [[ -s "$log" ]]; then sed "s/^/  | /" "$log"; fi

# --- Remove it again ------------------------------------------------------------
if [[ "$install" == yes ]]; then
  Step "apt-get purge $kPackage${pulled_in:+ and what it pulled in: $(echo $pulled_in)}"
  # shellcheck disable=SC2086  # one word per package
  apt_get purge "$kPackage" $pulled_in || Fail "apt-get could not remove the package"
  installed_here=no
  if dpkg-query -W -f='${db:Status-Abbrev}' "$kPackage" 2>/dev/null | grep -qv '^un\|^pn'; then
    Fail "dpkg still knows $kPackage: $(dpkg-query -W -f='${db:Status-Abbrev}' "$kPackage")"
  fi
  left=()
  while read -r path; do
    [[ -e "$path" || -L "$path" ]] && left+=("$path")
  done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's:^\./:/:p' | grep -v '/$')
  for path in "/usr/share/doc/$kPackage" /var/lib/dpkg/info/"$kPackage".*; do
    [[ -e "$path" ]] && left+=("$path")
  done
  ((${#left[@]} == 0)) || Fail "left behind after removal: ${left[*]}"
  [[ "$(installed_packages)" == "$before" ]] ||
    Fail "the installed packages differ from before: $(diff <(echo "$before") <(installed_packages) | tr '\n' ' ')"
  echo "removed: none of the package's files is left, the installed packages are as before"
fi

mode=unpacked
[[ "$install" == no ]] || mode="installed and removed"
echo "package-check: PASS: $(basename "$deb") ($mode), lintian and appstreamcli clean," \
     "program still running after ${kRunSeconds} s offscreen"
