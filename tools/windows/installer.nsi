; The Windows installer of Tervenix (makensis, Debian's nsis), made by
; tools/package-windows.sh from the staged program folder:
;   makensis -DVERSION=0.1.0 -DSOURCE=stage/Tervenix -DOUTFILE=tervenix-instalator.exe [-DICON=tervenix.ico] installer.nsi
; It installs the folder into Program Files, adds Start menu entries and an
; uninstaller. The laboratory's data (%APPDATA%\Tervenix) are never touched.
Unicode true
; A 64-bit installer for the 64-bit program (it also runs under a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Tervenix ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tervenix"
InstallDirRegKey HKLM "Software\Tervenix" "InstallDir"
RequestExecutionLevel admin

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tervenix"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Tervenix"
  ; The Start menu entries are for every user of the computer.
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"
  CreateDirectory "$SMPROGRAMS\Tervenix"
  CreateShortcut "$SMPROGRAMS\Tervenix\Tervenix.lnk" "$INSTDIR\tervenix.exe"
  CreateShortcut "$SMPROGRAMS\Tervenix\Odinstaluj Tervenix.lnk" "$INSTDIR\odinstaluj.exe"
  WriteRegStr HKLM "Software\Tervenix" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tervenix"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tervenix"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tervenix.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tervenix\Tervenix.lnk"
  Delete "$SMPROGRAMS\Tervenix\Odinstaluj Tervenix.lnk"
  RMDir "$SMPROGRAMS\Tervenix"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Tervenix"
SectionEnd
