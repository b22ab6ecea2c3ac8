; The installer of Lunawa for Windows: per user, without administrator rights, into the user's
; own programs folder, with a Start-menu shortcut and an uninstaller.
; The build passes:
;   VERSION   the program's version, x.y.z
;   SOURCE    the folder with lunawa.exe and the DLLs it needs
;   ICON      lunawa.ico
;   FILES     an .nsh of File and CreateDirectory lines for SOURCE
;   UNFILES   an .nsh of Delete and RMDir lines that take the same files away again
;   OUTFILE   the installer to write
; A 64-bit installer for a 64-bit program: it also runs under a Wine without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lunawa"

Name "Lunawa"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Lunawa"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\lunawa.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Lunawa"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "Autorzy programu Lunawa"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "© Autorzy programu Lunawa"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Lunawa"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Lunawa.lnk" "$INSTDIR\lunawa.exe" "" "$INSTDIR\lunawa.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lunawa"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Autorzy programu Lunawa"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lunawa.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files the installer put there: a folder chosen by the user may hold others.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Lunawa.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
