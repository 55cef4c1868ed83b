; The Windows setup program: installs Quorrin.exe and linkpage.exe either for
; the current user only, with no administrator rights, or for all users of
; the computer; either way with a Start-menu shortcut, "Quorrin" in Explorer's
; "Send to" menu, a verb "用 Quorrin 做成网页" on the context menu of .txt files,
; and an uninstaller that Windows lists. The verb, and the Send to shortcut's
; description, speak the setup's language ("用 Quorrin 做成網頁", "Make a link
; page with Quorrin"). The setup's languages and texts come from po/'s
; catalogues, through SETUP_LANGUAGES (packaging/windows/make_setup_languages.py).
;
;   for the current user  $LOCALAPPDATA\Programs\Quorrin, entries under HKCU
;   for all users         $PROGRAMFILES64\Quorrin, entries under HKLM (needs
;                         administrator rights: asked for when needed)
;
; The interactive setup asks which on a page of its own. On the command line:
;   /CurrentUser   install for the current user (the page is not shown)
;   /AllUsers      install for all users (the page is not shown)
;   /S             silent; without /CurrentUser or /AllUsers it updates the
;                  install already there (the current user's first), and
;                  otherwise installs for the current user, which needs no
;                  administrator rights. A silent /AllUsers run without them
;                  exits with status 740 and changes nothing.
;   /D=FOLDER      install into FOLDER (last on the line, unquoted)
; Exit status of a silent install: 0 done; 2 failed, or Quorrin was running
; from the folder being updated (nothing replaced); 740 as above.
;
; One install of each kind: an update into another folder (/D=, or the
; folder page) first removes the copy in the old folder with that copy's own
; uninstaller, and then installs into the new one.
;
; "Quorrin is running" means that Quorrin.exe or linkpage.exe runs from the
; folder being replaced or removed; a copy run from anywhere else (the zip,
; say) is none of the setup's business.
;
; The uninstaller removes the files of its own folder, and of the entries
; only those that point into it: the shortcuts, the .txt verb and the
; uninstall entry of another install, even one in another folder, stay.
; Windows keeps one Send to folder for each user, so an install for the
; current user and one for all users share the user's "Quorrin" there, which
; starts the copy installed last; the uninstaller of that copy gives it back
; to the other install, as Windows shows the other's verb once one is gone.
; When Quorrin is running it asks for it to be closed first; what
; still cannot be deleted is deleted when Windows restarts (when that can be
; arranged), the uninstall entry stays until then, and the user is told so.
; Run silently as  uninstall.exe /S _?=FOLDER  (which waits for it), its exit
; status is 0 when everything is gone, 3010 when some files are left for the
; restart, and 2 when files are left that could not even be scheduled.
;
; Built by scripts/package-windows.sh, which defines:
;   SOURCE_DIR  the folder holding Quorrin.exe and linkpage.exe
;   VERSION     four numbers, as in CMakeLists.txt
;   COPYRIGHT   the copyright line of the programs' details
;   OUTFILE     the setup program to write
;   SETUP_LANGUAGES  the languages and texts made from po/

!ifndef SOURCE_DIR | VERSION | COPYRIGHT | OUTFILE | SETUP_LANGUAGES
  !error "Define SOURCE_DIR, VERSION, COPYRIGHT, OUTFILE and SETUP_LANGUAGES (makensis -DNAME=VALUE)"
!endif

Unicode true
; The default 32-bit stub cannot run where 32-bit code cannot.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; The per-user install needs no elevation; an install for all users asks for
; it by starting the setup again with the "runas" verb.
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorrin"
!define VERB_PARENT "Software\Classes\SystemFileAssociations\.txt\shell"
!define VERB_KEY "${VERB_PARENT}\Quorrin"
!define HKEY_CURRENT_USER 0x80000001
!define HKEY_LOCAL_MACHINE 0x80000002
!define ERROR_ELEVATION_REQUIRED 740
!define ERROR_SUCCESS_REBOOT_REQUIRED 3010

Name "Quorrin"
OutFile "${OUTFILE}"
BrandingText "Quorrin ${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include WinMessages.nsh

; 1 for all users, 0 for the current user.
Var AllUsers
; 1 when /CurrentUser or /AllUsers chose, 0 when the page asks.
Var ModeGiven
; 1 when /D= named the folder.
Var DirGiven
Var UserDir
Var MachineDir
; The folder of the install of the chosen kind that is there already, or "".
Var InstalledDir
; The folder whose programs must not be running (IsQuorrinRunning).
Var CheckedFolder
; 1 when the uninstall entry names this uninstaller's folder.
Var OwnsEntry
Var RadioCurrentUser
Var RadioAllUsers
Var UninstallInPlace
Var UnFinishText

!define MUI_ICON "../../ui/icons/quorrin.ico"
!define MUI_UNICON "../../ui/icons/quorrin.ico"
!define MUI_ABORTWARNING
; The uninstaller speaks the language the installer was run in; the value is
; kept with the uninstall entry, under HKCU or HKLM as the install is.
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"

!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenModeGiven
!insertmacro MUI_PAGE_WELCOME
Page custom InstallModePage InstallModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.ConfirmPageLeave
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Offers the restart when files are left for it.
!define MUI_FINISHPAGE_TEXT "$UnFinishText"
!insertmacro MUI_UNPAGE_FINISH

; The setup's version keys in one of its languages.
!macro VersionKeys language description
  VIAddVersionKey /LANG=${language} "ProductName" "Quorrin"
  VIAddVersionKey /LANG=${language} "CompanyName" "Brelvo"
  VIAddVersionKey /LANG=${language} "FileDescription" "${description}"
  VIAddVersionKey /LANG=${language} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${language} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${language} "LegalCopyright" "${COPYRIGHT}"
!macroend

; The language question, the setup's first box, asked in the system's
; language: it comes before any language is chosen, so its words are those of
; the language the setup starts in, the system's where the setup speaks it.
!define MUI_LANGDLL_WINDOWTITLE "$(SetupLanguageTitle)"
!define MUI_LANGDLL_INFO "$(SetupLanguageQuestion)"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
; The languages (English first), their texts, their version keys and the
; VerbCaptionIn macro.
!include "${SETUP_LANGUAGES}"

; Whether Quorrin runs, and asking for it to be closed: inserted twice, as
; the installer and the uninstaller cannot call each other's functions.
; $0 = 1 when a process runs Quorrin.exe or linkpage.exe from $CheckedFolder,
; or one of the two there cannot be opened for writing (as Windows keeps a
; running program, whoever runs it).
!macro QUORRIN_RUNNING_CHECK un
  Function ${un}IsQuorrinRunning
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    StrCpy $0 0
    ; Every process's program, by its full path. Room for 4096 processes.
    System::Alloc 16384
    Pop $1
    System::Call 'kernel32::K32EnumProcesses(p r1, i 16384, *i .r2) i .r3'
    ${If} $3 <> 0
      ; The bytes filled, four to a process id: the last one's index.
      IntOp $2 $2 / 4
      IntOp $2 $2 - 1
      ${For} $3 0 $2
        IntOp $4 $3 * 4
        IntPtrOp $4 $1 + $4
        System::Call '*$4(i .r4)'
        ; PROCESS_QUERY_LIMITED_INFORMATION
        System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r4) p .r5'
        ${If} $5 P<> 0
          StrCpy $6 ${NSIS_MAX_STRLEN}
          System::Call 'kernel32::QueryFullProcessImageNameW(p r5, i 0, w .r4, *i r6) i .r6'
          System::Call 'kernel32::CloseHandle(p r5)'
          ${If} $6 <> 0
            ${If} $4 == "$CheckedFolder\Quorrin.exe"
            ${OrIf} $4 == "$CheckedFolder\linkpage.exe"
              StrCpy $0 1
            ${EndIf}
          ${EndIf}
        ${EndIf}
      ${Next}
    ${EndIf}
    System::Free $1
    ${If} $0 = 0
      Push "$CheckedFolder\Quorrin.exe"
      Call ${un}IsInUse
    ${EndIf}
    ${If} $0 = 0
      Push "$CheckedFolder\linkpage.exe"
      Call ${un}IsInUse
    ${EndIf}
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
  FunctionEnd

  ; Pops a file's path; $0 = 1 when it exists and cannot be opened for writing.
  Function ${un}IsInUse
    Exch $1
    Push $2
    StrCpy $0 0
    ${If} ${FileExists} $1
      ClearErrors
      FileOpen $2 $1 a
      ${If} ${Errors}
        StrCpy $0 1
      ${Else}
        FileClose $2
      ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
  FunctionEnd

  ; Asks for Quorrin to be closed for as long as it runs from $CheckedFolder
  ; and the user presses Retry. $0 = 1 when it still runs: the user
  ; cancelled, or a silent run, which cannot ask.
  Function ${un}AskToCloseQuorrin
    retry:
      Call ${un}IsQuorrinRunning
      ${If} $0 = 0
      ${OrIf} ${Silent}
        Return
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(SetupQuorrinRunning)" /SD IDCANCEL IDRETRY retry
  FunctionEnd

  ; $0 = "Admin" when this process has administrator rights (elevated).
  Function ${un}AccountType
    UserInfo::GetAccountType
    Pop $0
  FunctionEnd
!macroend
!insertmacro QUORRIN_RUNNING_CHECK ""
!insertmacro QUORRIN_RUNNING_CHECK "un."

; Sets the shell folders and SHCTX for the install kind in $AllUsers,
; $INSTDIR to the kind's folder unless /D= named one, and $InstalledDir to
; the folder of the kind's install already there.
Function UseInstallMode
  ${If} $AllUsers = 1
    SetShellVarContext all
    StrCpy $0 $MachineDir
  ${Else}
    SetShellVarContext current
    StrCpy $0 $UserDir
  ${EndIf}
  ${If} $DirGiven = 0
    StrCpy $INSTDIR $0
  ${EndIf}
  ReadRegStr $InstalledDir SHCTX "${UNINSTALL_KEY}" "InstallLocation"
FunctionEnd

; Asks for Quorrin to be closed where the install replaces it: in $INSTDIR,
; and in the folder of the install already there, which an install into
; another folder removes. $0 = 1 when it still runs in one of them, which is
; then $CheckedFolder.
Function AskToCloseReplacedCopies
  StrCpy $CheckedFolder $INSTDIR
  Call AskToCloseQuorrin
  ${If} $0 = 0
  ${AndIf} $InstalledDir != ""
  ${AndIf} $InstalledDir != $INSTDIR
    StrCpy $CheckedFolder $InstalledDir
    Call AskToCloseQuorrin
  ${EndIf}
FunctionEnd

; Removes the install in $InstalledDir, another folder than $INSTDIR, with
; its own uninstaller, run where it is and waited for; a copy without one
; loses its programs. $0 = 1 when any of them is left.
Function RemoveInstalledCopy
  Push $1
  ${If} ${FileExists} "$InstalledDir\uninstall.exe"
    ClearErrors
    ; "_?=" comes last, and unquoted whatever the folder's name.
    ExecWait '"$InstalledDir\uninstall.exe" /S _?=$InstalledDir' $1
    ${If} ${Errors}
      DetailPrint "$InstalledDir\uninstall.exe did not run"
    ${Else}
      DetailPrint "$InstalledDir\uninstall.exe: exit status $1"
    ${EndIf}
    ; Run in place, the uninstaller leaves itself to its caller.
    Delete "$InstalledDir\uninstall.exe"
  ${EndIf}
  Delete "$InstalledDir\Quorrin.exe"
  Delete "$InstalledDir\linkpage.exe"
  RMDir "$InstalledDir"
  StrCpy $0 0
  ${If} ${FileExists} "$InstalledDir\Quorrin.exe"
  ${OrIf} ${FileExists} "$InstalledDir\linkpage.exe"
    StrCpy $0 1
  ${EndIf}
  Pop $1
FunctionEnd

Function .onInit
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}

  ; The folders of an install already there, else the usual ones.
  SetShellVarContext current
  ReadRegStr $UserDir HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $UserDir == ""
    StrCpy $UserDir "$LOCALAPPDATA\Programs\Quorrin"
  ${EndIf}
  ReadRegStr $MachineDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $MachineDir == ""
    StrCpy $MachineDir "$PROGRAMFILES64\Quorrin"
  ${EndIf}

  ${GetParameters} $R0
  StrCpy $ModeGiven 1
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $1
    ${IfNot} ${Errors}
      StrCpy $AllUsers 0
    ${Else}
      StrCpy $ModeGiven 0
      ; The kind already installed, the current user's first.
      ClearErrors
      ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "UninstallString"
      ${If} ${Errors}
        ClearErrors
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "UninstallString"
        ${If} ${Errors}
          StrCpy $AllUsers 0
        ${Else}
          StrCpy $AllUsers 1
        ${EndIf}
      ${Else}
        StrCpy $AllUsers 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Call UseInstallMode

  ${If} ${Silent}
  ${AndIf} $AllUsers = 1
    Call AccountType
    ${If} $0 != "Admin"
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}

  ; Started again with administrator rights: the language was chosen already.
  ClearErrors
  ${GetOptions} $R0 "/Language=" $1
  ${If} ${Errors}
    ; Silent runs skip the question and follow the system's language.
    !insertmacro MUI_LANGDLL_DISPLAY
  ${Else}
    StrCpy $LANGUAGE $1
  ${EndIf}
FunctionEnd

; The welcome page is not shown again to a setup started with the kind chosen.
Function SkipWhenModeGiven
  ${If} $ModeGiven = 1
    Abort
  ${EndIf}
FunctionEnd

Function InstallModePage
  ${If} $ModeGiven = 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(SetupModeTitle)" "$(SetupModeSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${If} $0 == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 12u "$(SetupModeQuestion)"
  Pop $0
  ${NSD_CreateRadioButton} 8u 20u -8u 12u "$(SetupModeCurrentUser)"
  Pop $RadioCurrentUser
  ${NSD_AddStyle} $RadioCurrentUser ${WS_GROUP}
  ${NSD_CreateLabel} 20u 33u -20u 20u "$(SetupModeCurrentUserNote)$\r$\n$UserDir"
  Pop $0
  ${NSD_CreateRadioButton} 8u 62u -8u 12u "$(SetupModeAllUsers)"
  Pop $RadioAllUsers
  ${NSD_CreateLabel} 20u 75u -20u 20u "$(SetupModeAllUsersNote)$\r$\n$MachineDir"
  Pop $0
  Call AccountType
  ${If} $0 != "Admin"
    ; The shield: this choice asks for administrator rights.
    SendMessage $RadioAllUsers ${BCM_SETSHIELD} 0 1
  ${EndIf}
  ${If} $AllUsers = 1
    ${NSD_Check} $RadioAllUsers
    ${NSD_SetFocus} $RadioAllUsers
  ${Else}
    ${NSD_Check} $RadioCurrentUser
    ${NSD_SetFocus} $RadioCurrentUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function InstallModePageLeave
  ${NSD_GetState} $RadioAllUsers $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call UseInstallMode
  ${If} $AllUsers = 0
    Return
  ${EndIf}
  Call AccountType
  ${If} $0 == "Admin"
    Return
  ${EndIf}
  ; The same setup again, with administrator rights, on the next page.
  StrCpy $1 "/AllUsers /Language=$LANGUAGE"
  ${If} $DirGiven = 1
    StrCpy $1 "$1 /D=$INSTDIR"
  ${EndIf}
  ClearErrors
  ExecShell "runas" "$EXEPATH" $1
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(SetupElevationRefused)"
    Abort
  ${EndIf}
  Quit
FunctionEnd

Function DirectoryPageLeave
  Call AskToCloseReplacedCopies
  ${If} $0 = 1
    Abort
  ${EndIf}
FunctionEnd

Section
  ; An update replaces the programs: not while they run.
  Call AskToCloseReplacedCopies
  ${If} $0 = 1
    DetailPrint "$(SetupQuorrinRunningSilent)"
    SetErrorLevel 2
    Abort
  ${EndIf}
  ; Into another folder: the old copy goes first, with its entries, so that
  ; no copy is left that nothing lists, and no uninstaller that takes the
  ; entries of this one.
  ${If} $InstalledDir != ""
  ${AndIf} $InstalledDir != $INSTDIR
    Call RemoveInstalledCopy
    ${If} $0 = 1
      DetailPrint "$(SetupOldCopyLeft)"
      MessageBox MB_OK|MB_ICONSTOP "$(SetupOldCopyLeft)" /SD IDOK
      SetErrorLevel 2
      Abort
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${SOURCE_DIR}/Quorrin.exe"
  File "${SOURCE_DIR}/linkpage.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Quorrin.lnk" "$INSTDIR\Quorrin.exe"
  ; Windows keeps one "Send to" folder for each user.
  CreateShortCut "$SENDTO\Quorrin.lnk" "$INSTDIR\Quorrin.exe" "" "$INSTDIR\Quorrin.exe" 0 SW_SHOWNORMAL "" \
    "$(VerbCaption)"

  ; A verb of its own on .txt files: what opening one does stays as it was.
  WriteRegStr SHCTX "${VERB_KEY}" "" "$(VerbCaption)"
  WriteRegStr SHCTX "${VERB_KEY}" "Icon" "$INSTDIR\Quorrin.exe,0"
  WriteRegStr SHCTX "${VERB_KEY}\command" "" '"$INSTDIR\Quorrin.exe" "%1"'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Quorrin"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Brelvo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorrin.exe,0"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}" $LANGUAGE
SectionEnd

Function un.onInit
  ; An install for all users is the one whose entry under HKLM names this
  ; folder; any other is the current user's. A folder that no entry names
  ; (a copy left by an older setup) owns nothing but its files.
  StrCpy $AllUsers 0
  StrCpy $OwnsEntry 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $AllUsers 1
    StrCpy $OwnsEntry 1
  ${EndIf}
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $AllUsers 0
    StrCpy $OwnsEntry 1
  ${EndIf}
  StrCpy $CheckedFolder $INSTDIR
  ${If} $AllUsers = 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  !insertmacro MUI_UNGETLANGUAGE

  ; Run as "uninstall.exe _?=FOLDER" it runs where it is, and cannot
  ; delete itself: whoever started it so does that.
  StrCpy $UninstallInPlace 0
  ${If} $EXEPATH == "$INSTDIR\uninstall.exe"
    StrCpy $UninstallInPlace 1
  ${EndIf}

  ${If} $AllUsers = 1
    Call un.AccountType
    ${If} $0 != "Admin"
      ${If} ${Silent}
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
        Quit
      ${EndIf}
      ClearErrors
      ExecShell "runas" "$INSTDIR\uninstall.exe"
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(SetupUnElevationRefused)"
        SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      ${EndIf}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.ConfirmPageLeave
  Call un.AskToCloseQuorrin
  ${If} $0 = 1
    Abort
  ${EndIf}
FunctionEnd

; Pops a shortcut's path; $0 = the program it starts, or "" when it cannot
; be read.
Function un.ShortcutTarget
  Exch $1
  Push $2
  Push $3
  Push $4
  StrCpy $0 ""
  ; A ShellLink object (IShellLinkW) loaded through its IPersistFile.
  System::Call 'ole32::CoInitialize(p 0) i'
  System::Call 'ole32::CoCreateInstance(g "{00021401-0000-0000-C000-000000000046}", p 0, i 1, g "{000214F9-0000-0000-C000-000000000046}", *p .r2) i .r3'
  ${If} $3 = 0
    System::Call '$2->0(g "{0000010b-0000-0000-C000-000000000046}", *p .r4) i .r3'
    ${If} $3 = 0
      ; IPersistFile::Load, then the target's item list (IShellLinkW::GetIDList)
      ; as a path: the whole name, where GetPath may give it in the ANSI code
      ; page only.
      System::Call '$4->5(w r1, i 0) i .r3'
      ${If} $3 = 0
        System::Call '$2->4(*p .r3) i'
        ${If} $3 P<> 0
          System::Call 'shell32::SHGetPathFromIDListW(p r3, w .r0) i'
          System::Call 'ole32::CoTaskMemFree(p r3)'
        ${EndIf}
      ${EndIf}
      System::Call '$4->2()'
    ${EndIf}
    System::Call '$2->2()'
  ${EndIf}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; Deletes a shortcut when it starts this install's Quorrin.exe.
!macro DELETE_OUR_SHORTCUT path
  Push "${path}"
  Call un.ShortcutTarget
  ${If} $0 == "$INSTDIR\Quorrin.exe"
    Delete "${path}"
  ${EndIf}
!macroend

; The Send to shortcut, when it starts this install's Quorrin.exe: given to
; the install of the other kind when there is one (it was there first, and
; its own shortcut of the same name was replaced by this one), else deleted.
Function un.HandOverSendTo
  Push $0
  Push $1
  Push $2
  Push "$SENDTO\Quorrin.lnk"
  Call un.ShortcutTarget
  ${If} $0 == "$INSTDIR\Quorrin.exe"
    Delete "$SENDTO\Quorrin.lnk"
    ${If} $AllUsers = 1
      ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
      ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}"
    ${Else}
      ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "${MUI_LANGDLL_REGISTRY_VALUENAME}"
    ${EndIf}
    ${If} $1 != ""
    ${AndIf} $1 != $INSTDIR
    ${AndIf} ${FileExists} "$1\Quorrin.exe"
      ; The verb's caption in the language of that install.
      !insertmacro VerbCaptionIn $2 $2
      CreateShortCut "$SENDTO\Quorrin.lnk" "$1\Quorrin.exe" "" "$1\Quorrin.exe" 0 SW_SHOWNORMAL "" "$2"
    ${EndIf}
  ${EndIf}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Deletes a key of ours' parent when nothing else is in it.
!macro DELETE_EMPTY_KEY key
  ${If} $AllUsers = 1
    System::Call 'shlwapi::SHDeleteEmptyKeyW(p ${HKEY_LOCAL_MACHINE}, w "${key}") i'
  ${Else}
    System::Call 'shlwapi::SHDeleteEmptyKeyW(p ${HKEY_CURRENT_USER}, w "${key}") i'
  ${EndIf}
!macroend

; Deletes a program of ours, or has Windows delete it when it restarts.
; Sets $R8 = 1 when it is still there, and $R9 = 1 when it could not even be
; scheduled.
!macro DELETE_PROGRAM file
  ClearErrors
  Delete /REBOOTOK "$INSTDIR\${file}"
  ${If} ${Errors}
    StrCpy $R9 1
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\${file}"
    StrCpy $R8 1
  ${EndIf}
!macroend

Section "Uninstall"
  ; Quorrin may run still (a silent run cannot ask, or it was started after
  ; the question): whatever can go now goes, the rest when Windows restarts.
  ; (Language strings take the chosen language only after un.onInit.)
  StrCpy $UnFinishText "$(MUI_UNTEXT_FINISH_INFO_TEXT)"
  ; Only what points into this folder: another install's stays.
  !insertmacro DELETE_OUR_SHORTCUT "$SMPROGRAMS\Quorrin.lnk"
  Call un.HandOverSendTo
  ReadRegStr $0 SHCTX "${VERB_KEY}\command" ""
  StrCpy $1 '"$INSTDIR\Quorrin.exe" "%1"'
  ${If} $0 == $1
    DeleteRegKey SHCTX "${VERB_KEY}"
  ${EndIf}
  ; These may have been made for the verb alone.
  !insertmacro DELETE_EMPTY_KEY "${VERB_PARENT}"
  !insertmacro DELETE_EMPTY_KEY "Software\Classes\SystemFileAssociations\.txt"
  !insertmacro DELETE_EMPTY_KEY "Software\Classes\SystemFileAssociations"

  StrCpy $R8 0
  StrCpy $R9 0
  !insertmacro DELETE_PROGRAM Quorrin.exe
  !insertmacro DELETE_PROGRAM linkpage.exe
  ${If} $R8 = 0
    ${If} $UninstallInPlace = 0
      Delete "$INSTDIR\uninstall.exe"
    ${EndIf}
    ; Only when empty: whatever a user put there stays.
    RMDir "$INSTDIR"
    ${If} $OwnsEntry = 1
      DeleteRegKey SHCTX "${UNINSTALL_KEY}"
      ${If} $AllUsers = 0
        !insertmacro DELETE_EMPTY_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall"
      ${EndIf}
    ${EndIf}
    Return
  ${EndIf}

  ; Something is left. The uninstall entry stays, and so does the uninstaller
  ; it names, which goes at the restart with the rest.
  ${If} $R9 = 0
    System::Call 'kernel32::MoveFileExW(w "$INSTDIR\uninstall.exe", p 0, i 4) i .r0'
    ${If} $0 = 0
      StrCpy $R9 1
    ${EndIf}
    RMDir /REBOOTOK "$INSTDIR"
  ${EndIf}
  ${If} $R9 = 0
    SetRebootFlag true
    StrCpy $UnFinishText "$(SetupLeftForRestart)"
    DetailPrint "$(SetupLeftForRestart)"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(SetupLeftForRestart)" /SD IDOK
    SetErrorLevel ${ERROR_SUCCESS_REBOOT_REQUIRED}
  ${Else}
    SetRebootFlag false
    StrCpy $UnFinishText "$(SetupLeftInPlace)"
    DetailPrint "$(SetupLeftInPlace)"
    MessageBox MB_OK|MB_ICONSTOP "$(SetupLeftInPlace)" /SD IDOK
    SetErrorLevel 2
  ${EndIf}
SectionEnd
