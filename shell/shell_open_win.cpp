// The Windows shell's "open" verb, in its wide-character form, so that a
// Chinese name reaches it whatever the system's ANSI code page.
#include <windows.h>
#include <shellapi.h>

#include "shell_open.h"
#include "system_error_win.h"
#include "wide_text_win.h"

namespace shell {

std::error_code SystemShellOpen(TWindowHandle owner, const std::string& target) {
  if (target.empty()) return {};
  const std::wstring wide = linkpage::WideFromUtf8(target);
  SHELLEXECUTEINFOW open{};
  open.cbSize = sizeof open;
  // The shell's own error boxes stay away: the caller says what went wrong,
  // in its own words. The command line ends right after this call, so the
  // shell finishes handing the target over before returning.
  open.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  open.hwnd = reinterpret_cast<HWND>(owner);  // NOLINT(performance-no-int-to-ptr)
  open.lpVerb = L"open";
  open.lpFile = wide.c_str();
  open.nShow = SW_SHOWDEFAULT;
  if (::ShellExecuteExW(&open)) return {};
  const DWORD error = ::GetLastError();
  // Older shells answer in their own numbers, kept in hInstApp.
  const auto answer = reinterpret_cast<INT_PTR>(open.hInstApp);
  if (error == ERROR_NO_ASSOCIATION || answer == SE_ERR_NOASSOC || answer == SE_ERR_ASSOCINCOMPLETE) {
    return TOpenError::kNoAssociation;
  }
  if (error != ERROR_SUCCESS) return linkpage::ErrorFromWindows(error);
  switch (answer) {
    case SE_ERR_FNF:
      return linkpage::ErrorFromWindows(ERROR_FILE_NOT_FOUND);
    case SE_ERR_PNF:
      return linkpage::ErrorFromWindows(ERROR_PATH_NOT_FOUND);
    case SE_ERR_ACCESSDENIED:
      return linkpage::ErrorFromWindows(ERROR_ACCESS_DENIED);
    case SE_ERR_OOM:
      return linkpage::ErrorFromWindows(ERROR_NOT_ENOUGH_MEMORY);
    default:
      return linkpage::ErrorFromWindows(ERROR_GEN_FAILURE);
  }
}

}  // namespace shell
