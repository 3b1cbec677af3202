; SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer, in German: installs Tavik-Codierung for the current
; user (no administrator rights) or for all users, with a Start-menu entry and
; an entry under "Apps" / "Programme und Features"; the uninstaller removes
; exactly what the installer wrote.
;
; scripts/windows/package.sh builds it with makensis, defining
;   VERSION    the program's version, e.g. 1.0.0
;   ICON       the program icon (packaging/tavik-codierung.ico)
;   SIZE_KB    the installed size in KiB, for the "Apps" list
;   FILES      an include file with the installer's File commands
;   UNFILES    an include file with the uninstaller's Delete/RMDir commands
;   LICENSE    the program's licence text, shown before installing
;   OUTFILE    the installer to write
; Silent use: /S (with /AllUsers or /CurrentUser; the default is the
; current user), and for the uninstaller /S as well.

; A 64-bit installer for a 64-bit program (Windows refuses it on a 32-bit
; Windows, as it would refuse the program).
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Tavik-Codierung"
!define EXE "tavik-codierung.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SETTINGS_KEY "Software\${PRODUCT}"

; Per user by default, also for an administrator; all users on request (the
; installer's second page, or /AllUsers), for which Windows asks for
; administrator rights.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include "MultiUser.nsh"
!include "MUI2.nsh"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Installationsprogramm für ${PRODUCT}"
VIAddVersionKey /LANG=1031 "CompanyName" "Tavik-Codierung-Projekt"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 Tavik-Codierung-Projekt"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "${PRODUCT} jetzt starten"

; The GPL grants rights and asks nothing of the user who only runs the
; program: the page shows it, and its button goes on without an "I accept".
!define MUI_LICENSEPAGE_TEXT_TOP "Tavik-Codierung ist freie Software unter der GNU General Public License, Version 3 oder neuer."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Sie dürfen das Programm frei benutzen, weitergeben und verändern; wer es verändert weitergibt, gibt den Quelltext mit. Der Lizenztext liegt nach der Installation im Ordner Lizenzen."
!define MUI_LICENSEPAGE_BUTTON "&Weiter >"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Programm" SecProgram
  SectionIn RO
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "Deutsche Texte kompakt codieren"

  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tavik-Codierung-Projekt"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; Only what the installer wrote, never the folder's other contents.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"
SectionEnd
