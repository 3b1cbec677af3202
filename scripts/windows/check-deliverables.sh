#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Tries the Windows deliverables under Wine the way a user meets them, with
# real key presses and the real clipboard on a private X server:
#  - the portable ZIP, unpacked into a fresh folder: a paste too long for the
#    input field brings the "Achtung" box, a close request for the window
#    behind it leaves both, Enter answers the box; Tab Tab Tab Enter Enter
#    cleans and codes the sample text; its code string, copied from the
#    output field, is 7842 bits in 1819 groups; Ctrl+I opens "Auswertung",
#    F7 "Schritte";
#    an empty input brings the box again; a close request ends the program;
#  - the installer, run silently for the current user: the program starts
#    from the installed place, and the silent uninstaller leaves nothing of
#    it in the install folder, the Start menu or the registry.
# Screenshots of both windows land in OUT_DIR/screenshots.
#
#   scripts/windows/check-deliverables.sh OUT_DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "${1:?usage: check-deliverables.sh OUT_DIR VERSION}" && pwd)
version=${2:?}
name=Tavik-Codierung-$version-windows-x64
# shellcheck source=wine-session.sh
. "$here/wine-session.sh"

readonly kMainTitle="Tavik-Codierung"
readonly kSampleBits=7842
readonly kSampleSymbols=1819

work=$out/wine-check
rm -rf "$work" "$out/screenshots"
mkdir -p "$work" "$out/screenshots"
wine_session_start "$work/session"
trap wine_session_stop EXIT

failures=0
check() {  # description, command...
  local what=$1
  shift
  if "$@"; then
    echo "  ok: $what"
  else
    echo "  FAILED: $what"
    failures=$((failures + 1))
  fi
}

# The id of a visible window whose title matches, waiting up to 30 seconds.
window_of() {
  local i id
  for i in $(seq 1 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
shown() { window_of "$1" >/dev/null; }
quietly() { "$@" >/dev/null 2>&1; }
gone() {  # title: true once no visible window has it (up to 30 seconds)
  local i
  for i in $(seq 1 150); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
keys() {
  xdotool key --delay 150 "$@"
  sleep 0.5
}
shot() {
  import -window "$1" "$out/screenshots/$2.png"
}
clipboard_is_sample_code() {
  local text bits groups
  text=$(xclip -o -selection clipboard)
  bits=$(printf '%s' "$text" | tr -cd '01' | wc -c)
  groups=$(printf '%s' "$text" | tr -s ' ' '\n' | grep -c '^[01]\{3,6\}$' || true)
  echo "    clipboard: $bits bits in $groups groups"
  [ "$bits" -eq "$kSampleBits" ] && [ "$groups" -eq "$kSampleSymbols" ] &&
    [ -z "$(printf '%s' "$text" | tr -d '01 ')" ]
}

# Wine sees the build machine's fonts through fontconfig; a Windows without
# the window's faces sees none of them. Hide them from the program, so that
# it shows what it brings along (the fonts folder) and Wine's own fonts.
mkdir -p "$work/fontconfig"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/fontconfig/cache" >"$work/fontconfig/fonts.conf"
export FONTCONFIG_FILE=$work/fontconfig/fonts.conf

echo "The portable ZIP"
unzip -q "$out/$name.zip" -d "$work/unpacked"
check "the ZIP holds the program's licence, the GPL" \
  grep -q "GNU GENERAL PUBLIC LICENSE" "$work/unpacked/$name/Lizenzen/GPL-3.0-or-later.txt"
(cd "$work/unpacked/$name" && wine_run 300 tavik-codierung.exe >"$work/zip-run.log" 2>&1) &
program=$!
main=$(window_of "$kMainTitle") || { echo "  FAILED: the window did not appear"; cat "$work/zip-run.log"; exit 1; }
sleep 2
shot "$main" main-start

head -c 70000 /dev/zero | tr '\0' 'a' | xclip -selection clipboard
keys ctrl+v
check "a paste too long for the input field brings the box" shown "^Achtung$"
sleep 1
shot root attention
wmctrl -c "$kMainTitle" || true
sleep 1
check "a close request behind the box leaves the box" shown "^Achtung$"
check "... and the window" shown "$kMainTitle"
keys Return
check "Enter answers the box" gone "^Achtung$"

keys Tab Tab Tab Return Return
sleep 3
keys shift+Tab ctrl+a ctrl+c
sleep 1
check "the output field holds the sample text's code string" clipboard_is_sample_code
shot "$main" main-coded

keys ctrl+i
if evaluation=$(window_of "^Auswertung$"); then
  echo "  ok: Ctrl+I opens Auswertung"
  sleep 2
  shot "$evaluation" evaluation
  keys Escape
  check "Escape closes Auswertung" gone "^Auswertung$"
else
  check "Ctrl+I opens Auswertung" false
fi

xdotool windowactivate --sync "$main" 2>/dev/null || true
keys F7
if steps=$(window_of "^Schritte$"); then
  echo "  ok: F7 opens Schritte"
  keys End
  sleep 1
  shot "$steps" steps
  keys Escape
  check "Escape closes Schritte" gone "^Schritte$"
else
  check "F7 opens Schritte" false
fi

xdotool windowactivate --sync "$main" 2>/dev/null || true
keys alt+w Tab Tab Return
check "an empty input brings the box" shown "^Achtung$"
keys Return
check "Enter answers it" gone "^Achtung$"
# Without a box in the way, the same close request ends the program: so the
# request above did reach the window, and the box kept it from closing.
wmctrl -c "$kMainTitle"
status=0
wait "$program" || status=$?
check "a close request without the box ends the program (status $status)" test "$status" -eq 0

# Installs silently in `mode` (CurrentUser or AllUsers), starts the installed
# program, uninstalls silently and checks that nothing of it is left.
try_installer() {
  local mode=$1 folder menu hive
  if [ "$mode" = CurrentUser ]; then
    folder='%LOCALAPPDATA%\Programs\Tavik-Codierung'
    menu='%APPDATA%\Microsoft\Windows\Start Menu\Programs\Tavik-Codierung.lnk'
    hive=HKCU
  else
    folder='%ProgramW6432%\Tavik-Codierung'
    menu='%ProgramData%\Microsoft\Windows\Start Menu\Programs\Tavik-Codierung.lnk'
    hive=HKLM
  fi
  local key="$hive\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavik-Codierung"
  local installed shortcut program
  installed=$(wine_run 60 cmd /c "echo $folder" | tr -d '\r')
  shortcut=$(wine_run 60 cmd /c "echo $menu" | tr -d '\r')
  echo "The installer, /$mode"
  wine_run 300 "$out/$name-setup.exe" /S "/$mode" >"$work/setup-$mode.log" 2>&1 || true
  installed=$(wine_run 60 winepath -u "$installed" | tr -d '\r')
  shortcut=$(wine_run 60 winepath -u "$shortcut" | tr -d '\r')
  check "installs into $folder" test -f "$installed/tavik-codierung.exe"
  check "with the uninstaller" test -f "$installed/uninstall.exe"
  check "and the GPL in Lizenzen" test -f "$installed/Lizenzen/GPL-3.0-or-later.txt"
  check "and a Start-menu entry" test -f "$shortcut"
  check "registered for removal ($hive)" quietly wine_run 60 reg query "$key" /v DisplayVersion

  (cd "$installed" && wine_run 300 tavik-codierung.exe >"$work/installed-$mode.log" 2>&1) &
  program=$!
  if shown "$kMainTitle"; then
    echo "  ok: the installed program starts"
    sleep 2
    keys alt+c
  else
    check "the installed program starts" false
  fi
  wait "$program" || true

  wine_run 120 "$installed/uninstall.exe" /S >"$work/uninstall-$mode.log" 2>&1 || true
  # The uninstaller goes on from a copy in the temporary folder; wait for it.
  local i
  for i in $(seq 1 150); do
    [ -e "$installed" ] || break
    sleep 0.2
  done
  check "uninstalling removes the install folder" test ! -e "$installed"
  check "and the Start-menu entry" test ! -e "$shortcut"
  check "and its registry entries" bash -c "! $WINE64 reg query '$key' >/dev/null 2>&1 &&
    ! $WINE64 reg query '$hive\\Software\\Tavik-Codierung' >/dev/null 2>&1"
  local left
  left=$(find "$WINEPREFIX/drive_c" -iname '*tavik*' 2>/dev/null | grep -v '/unpacked/' || true)
  check "nothing named after the program is left in the Wine prefix" test -z "$left"
  [ -z "$left" ] || echo "$left" | sed 's/^/    left: /'
}
# The installer run by hand: the page after the welcome is the licence.
# Escape and Enter cancel it (the abort question's default is "Ja").
echo "The installer, by hand"
wine_run 300 "$out/$name-setup.exe" >"$work/setup-by-hand.log" 2>&1 &
setup=$!
if installer=$(window_of "^Installation von Tavik-Codierung ${version//./\\.}$"); then
  sleep 2
  shot "$installer" installer-welcome
  keys Return
  sleep 1
  shot "$installer" installer-licence
  check "the installer's second page differs from its first (the licence page)" \
    bash -c "compare -metric AE '$out/screenshots/installer-welcome.png' \
      '$out/screenshots/installer-licence.png' null: 2>/dev/null; [ \$? -eq 1 ]"
  keys Escape
  keys Return
  check "Escape and Enter cancel the installer" gone "^Installation von Tavik-Codierung ${version//./\\.}$"
else
  check "the installer's window appears" false
fi
wait "$setup" || true

try_installer CurrentUser
try_installer AllUsers

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the Windows deliverables failed"
  exit 1
fi
echo "Windows deliverables: every check passed"
