; The Windows setup program: installs Quorrin.exe and linkpage.exe for all
; users, with a Start-menu shortcut and an uninstaller that Windows lists.
; Built by scripts/package-windows.sh, which defines:
;   SOURCE_DIR  the folder holding Quorrin.exe and linkpage.exe
;   VERSION     four numbers, as in CMakeLists.txt
;   OUTFILE     the setup program to write

!ifndef SOURCE_DIR | VERSION | OUTFILE
  !error "Define SOURCE_DIR, VERSION and OUTFILE (makensis -DNAME=VALUE)"
!endif

Unicode true
; The default 32-bit stub cannot run where 32-bit code cannot.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorrin"

Name "Quorrin"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorrin"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quorrin ${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "../../ui/icons/quorrin.ico"
!define MUI_UNICON "../../ui/icons/quorrin.ico"
!define MUI_ABORTWARNING
; The uninstaller speaks the language the installer was run in.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one used when the system speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Quorrin"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Brelvo"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Quorrin Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) 2026 Quorrin developers"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Quorrin"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "Brelvo"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Quorrin 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "Copyright (C) 2026 Quorrin developers"

Function .onInit
  SetShellVarContext all
  ; Silent runs skip the question and follow the system's language.
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${SOURCE_DIR}/Quorrin.exe"
  File "${SOURCE_DIR}/linkpage.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Quorrin.lnk" "$INSTDIR\Quorrin.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorrin"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Brelvo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorrin.exe,0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" $LANGUAGE
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Quorrin.lnk"
  Delete "$INSTDIR\Quorrin.exe"
  Delete "$INSTDIR\linkpage.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever a user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
