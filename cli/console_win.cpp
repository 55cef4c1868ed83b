#include <windows.h>
#include <shellapi.h>

#include <io.h>

#include "console.h"
#include "wide_text_win.h"

namespace cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(linkpage::Utf8FromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

// The page goes out through WriteFile, which changes no byte; a pipe whose
// reader has gone fails the write with ERROR_NO_DATA.
void PrepareStandardStreams() {}

void PrintText(std::FILE* stream, std::string_view utf8) {
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));  // NOLINT(performance-no-int-to-ptr)
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
    // The console shows characters in its own code page; give it UTF-16.
    std::wstring wide = linkpage::WideFromUtf8(utf8);
    std::wstring text;
    text.reserve(wide.size());
    for (const wchar_t c : wide) {
      if (c == L'\n') text += L'\r';
      text += c;
    }
    DWORD written = 0;
    ::WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  // Redirected: the same bytes as on every other system, line ends included.
  DWORD written = 0;
  if (handle != INVALID_HANDLE_VALUE) {
    ::WriteFile(handle, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  }
}

}  // namespace cli
