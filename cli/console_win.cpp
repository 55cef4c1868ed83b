#include <windows.h>
#include <shellapi.h>

#include <io.h>

#include "console.h"
#include "unfinished_pages.h"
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
// reader has gone fails the write with ERROR_NO_DATA. Ctrl+C and the
// console's closing remove the unfinished page first.
void PrepareStandardStreams() { linkpage::RemoveUnfinishedPagesWhenInterrupted(); }

void PrintText(std::FILE* stream, std::string_view utf8) {
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));  // NOLINT(performance-no-int-to-ptr)
  if (handle == INVALID_HANDLE_VALUE) return;
  std::wstring text;
  {
    const std::wstring wide = linkpage::WideFromUtf8(utf8);
    text.reserve(wide.size() + wide.size() / 16);
    for (const wchar_t c : wide) {
      if (c == L'\n') text += L'\r';
      text += c;
    }
  }
  DWORD written = 0;
  DWORD mode = 0;
  if (::GetConsoleMode(handle, &mode)) {
    // The console shows characters in its own code page; give it UTF-16.
    ::WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  // Redirected or piped (`linkpage --help | more`, `2> errors.txt`): the
  // bytes that `more`, `type` or PowerShell show as this text, which is the
  // console's code page, or the system's OEM code page when there is no
  // console. A character that code page lacks becomes its default character.
  UINT codePage = ::GetConsoleOutputCP();
  if (codePage == 0) codePage = ::GetOEMCP();
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace cli
