/*
 * Converts text between UTF-8 and UTF-16 for Windows calls, and builds file names that may exceed
 * the classic length limit. The conversions call the system twice, first to measure and then to
 * fill a string of that size. WideFilePath builds on WideFromUtf8 and falls back to the plain wide
 * name when no full path can be had.
 */
#include "wide_text_win.h"

#include <windows.h>

namespace linkpage {
namespace {

std::wstring ToWide(UINT codePage, DWORD flags, std::string_view text, bool& ok) {
  ok = true;
  // The system call reports a zero size as an error, which would make empty text look invalid.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length <= 0) {
    ok = false;
    return {};
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  bool ok = false;
  std::wstring wide = ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, text, ok);
  // One invalid sequence makes the whole text be read again in the ANSI code page, not just the
  // bad bytes.
  if (!ok) wide = ToWide(CP_ACP, 0, text, ok);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WideFilePath(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  // Below the classic limit every spelling works as it is; "\\?\" names are
  // taken literally, so only long names are made absolute first.
  if (wide.size() < MAX_PATH - 12 || wide.starts_with(L"\\\\?\\")) return wide;
  // With no buffer, the length returned counts the terminating null; on success the second call's
  // does not. Hence `written >= length` means that the path no longer fits.
  const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return wide;
  std::wstring full(length, L'\0');
  const DWORD written = ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
  if (written == 0 || written >= length) return wide;
  full.resize(written);
  // A network name trades its two leading backslashes for the prefix: \\server\share becomes
  // \\?\UNC\server\share.
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace linkpage
