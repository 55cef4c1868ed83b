// The Windows shell's "open" verb, in its wide-character form, so that a
// Chinese name reaches it whatever the system's ANSI code page.
#include <windows.h>
#include <shellapi.h>

#include <cwctype>
#include <string_view>
#include <utility>

#include "shell_open.h"
#include "system_error_win.h"
#include "wide_text_win.h"

namespace shell {
namespace {

// An address ("mailto:...", "https://...") rather than a file: a scheme of
// two letters or more before the colon ("C:" is a drive).
bool IsAddress(std::wstring_view target) {
  const std::size_t colon = target.find(L':');
  if (colon == std::wstring_view::npos || colon < 2) return false;
  for (const wchar_t c : target.substr(0, colon)) {
    if (!std::iswalnum(c) && c != L'+' && c != L'-' && c != L'.') return false;
  }
  return true;
}

// A file's path that the programs the shell starts can take: as it is when
// shorter than 260 characters, else its short (8.3) form when that is.
// Most programs, browsers among them, take no longer path on their command
// line, whatever this program's manifest says: such a path is refused with
// that reason, rather than with the "path not found" the shell would give.
std::error_code OpenablePath(const std::string& target, std::wstring& path) {
  path = linkpage::WideFromUtf8(target);
  if (path.size() < MAX_PATH) return {};
  const std::wstring full = linkpage::WideFilePath(target);
  std::wstring shortPath(full.size() + 1, L'\0');
  const DWORD length = ::GetShortPathNameW(full.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
  if (length == 0) return linkpage::ErrorFromWindows(::GetLastError());
  if (length >= shortPath.size()) return TOpenError::kPathTooLong;
  shortPath.resize(length);
  // Without the prefix that lifted the limit, as programs are given paths.
  if (shortPath.starts_with(L"\\\\?\\UNC\\")) {
    shortPath = L"\\\\" + shortPath.substr(8);
  } else if (shortPath.starts_with(L"\\\\?\\")) {
    shortPath.erase(0, 4);
  }
  if (shortPath.size() >= MAX_PATH) return TOpenError::kPathTooLong;
  path = std::move(shortPath);
  return {};
}

}  // namespace

std::error_code SystemShellOpen(TWindowHandle owner, const std::string& target) {
  if (target.empty()) return {};
  std::wstring wide = linkpage::WideFromUtf8(target);
  if (!IsAddress(wide)) {
    if (const std::error_code refused = OpenablePath(target, wide)) return refused;
  }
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
