; The installer of Lunawa for Windows: per user, without administrator rights, into the user's
; own programs folder, with a Start-menu shortcut and an uninstaller. It speaks Polish, Ukrainian
; and English, as the program does: the language of the user's Windows, offered first in a list
; of the three when the installer starts; Polish when Windows speaks none of them. The choice is
; kept with the uninstall entry, so that the uninstaller and a later installer speak it too.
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
; The list comes before any language is chosen, so its own two texts are in all three. A Unicode
; installer shows every language, whatever the code page of the user's Windows.
!define MUI_LANGDLL_WINDOWTITLE "Lunawa"
!define MUI_LANGDLL_INFO "Wybierz język.$\r$\nОберіть мову.$\r$\nChoose a language."
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one the installer falls back on.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

; Our own texts in each language: the publisher, which the list of installed programs shows, and
; the installer file's properties, which Windows shows in the language it speaks.
VIProductVersion "${VERSION}.0"
!macro TEXTS LANG PUBLISHER DESCRIPTION
    LangString PUBLISHER ${LANG} "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANG} "ProductName" "Lunawa"
    VIAddVersionKey /LANG=${LANG} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANG} "LegalCopyright" "© ${PUBLISHER}"
    VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
!macroend
!insertmacro TEXTS ${LANG_POLISH} "Autorzy programu Lunawa" "Instalator programu Lunawa"
!insertmacro TEXTS ${LANG_UKRAINIAN} "Автори програми Lunawa" "Інсталятор програми Lunawa"
!insertmacro TEXTS ${LANG_ENGLISH} "The Lunawa authors" "Lunawa installer"

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Lunawa.lnk" "$INSTDIR\lunawa.exe" "" "$INSTDIR\lunawa.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lunawa"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "$(PUBLISHER)"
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
