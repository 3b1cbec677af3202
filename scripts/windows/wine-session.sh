#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows scripts: a private X server with a window manager and
# a fresh Wine prefix, so that Windows programs run here unattended.
#
#   wine_session_start DIR     X server (Xvfb + openbox) and a Wine prefix in DIR;
#                              WINE_SCREEN gives the screen (default 1366x768)
#   wine_run SECONDS ARGS...   runs ARGS under Wine, killed after SECONDS
#   wine_session_stop          ends Wine and the X server
#
# Nothing can wait for ever: Wine's crash dialog is off (a crash prints a
# backtrace and ends the program), Mono and Gecko are never offered, and every
# run is bounded by timeout.

readonly WINE64=/usr/lib/wine/wine64
readonly WINESERVER=/usr/lib/wine/wineserver

wine_session_start() {
  local dir=$1
  mkdir -p "$dir"
  export WINEPREFIX=$dir/prefix
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
  unset WAYLAND_DISPLAY

  local number
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
  done
  export DISPLAY=:$number
  Xvfb "$DISPLAY" -screen 0 "${WINE_SCREEN:-1366x768}x24" -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  WINE_SESSION_XVFB=$!
  local waited
  for waited in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
  done
  if command -v openbox >/dev/null; then
    openbox >"$dir/openbox.log" 2>&1 &
    WINE_SESSION_WM=$!
  fi

  rm -rf "$WINEPREFIX"
  timeout 300 "$WINE64" wineboot --init >"$dir/wineboot.log" 2>&1 || true
  "$WINESERVER" -w
  # A crash prints its backtrace and ends the program instead of asking.
  timeout 60 "$WINE64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  "$WINESERVER" -w
  # One server for all the short runs that follow (a second each instead of six).
  "$WINESERVER" -p
}

wine_run() {
  local seconds=$1
  shift
  timeout --kill-after=10 "$seconds" "$WINE64" "$@"
}

wine_session_stop() {
  "$WINESERVER" -k 2>/dev/null || true
  [ -n "${WINE_SESSION_WM:-}" ] && kill "$WINE_SESSION_WM" 2>/dev/null
  [ -n "${WINE_SESSION_XVFB:-}" ] && kill "$WINE_SESSION_XVFB" 2>/dev/null
  wait 2>/dev/null || true
}
