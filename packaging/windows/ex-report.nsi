; The installer of ex-report for 64-bit Windows, made by scripts/package.sh.
; It installs the program under Program Files with shortcuts in Arabic. The
; pharmacy's data never lives here: the program keeps it in the user's own
; folder or a folder chosen in the program, and the uninstaller removes only
; the files it installed.
; A 64-bit installer, as the program is 64-bit.
Target amd64-unicode
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "WinVer.nsh"
; The version, the maker and the copyright, written by CMake into the build
; tree from the top CMakeLists.txt (packaging/windows/version.nsh.in).
!include /CHARSET=UTF8 "${BUILD_INFO}"

!define APPNAME "ex-report"
!define SHORTCUT "تقرير الأدوية المرتجعة"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ex-report"

Name "${SHORTCUT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APPNAME}"
InstallDirRegKey HKLM "${UNINSTKEY}" "InstallLocation"
RequestExecutionLevel admin
; The installer knows Windows 10 and 11 by name, and draws its pages sharp at
; any scale.
ManifestSupportedOS all
ManifestDPIAware true
SetCompressor /SOLID lzma
BrandingText "${APPNAME} ${VERSION}"

; VERSION is major.minor.patch.
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1025 "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=1025 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1025 "FileDescription" "${SHORTCUT}"
VIAddVersionKey /LANG=1025 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1025 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1025 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The first page says what is installed and on which Windows it runs.
!define MUI_WELCOMEPAGE_TEXT "سيثبت هذا المرشد برنامج $(^NameDA)، الإصدار ${VERSION}، على هذا الجهاز.$\r$\n$\r$\nيعمل البرنامج على Windows 10 أو Windows 11، نسخة 64 بت.$\r$\nWindows 10 or later, 64-bit.$\r$\n$\r$\nلا يغير التثبيت ولا الإزالة بيانات الصيدلية أبدا.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ex-report.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Arabic"

; The program is built with Qt 6, which runs on Windows 10 and later only.
Function .onInit
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_ICONSTOP|MB_RTLREADING "يعمل هذا البرنامج على Windows 10 أو Windows 11 (64 بت) فقط.$\r$\nThis program runs on Windows 10 or later, 64-bit, only." /SD IDOK
    SetErrorLevel 1
    Abort
  ${EndIf}
FunctionEnd

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${SHORTCUT}.lnk" "$INSTDIR\ex-report.exe" "" "$INSTDIR\ex-report.exe" 0
  CreateShortCut "$DESKTOP\${SHORTCUT}.lnk" "$INSTDIR\ex-report.exe" "" "$INSTDIR\ex-report.exe" 0
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayName" "${SHORTCUT} (${APPNAME})"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\ex-report.exe"
  WriteRegStr HKLM "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${SHORTCUT}.lnk"
  Delete "$DESKTOP\${SHORTCUT}.lnk"
  ; Only the installed files, one by one: a folder the user put here stays.
!include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTKEY}"
SectionEnd
