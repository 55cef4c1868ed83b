/*
 * Runs a program to its end through CreateProcessW and returns its output and exit code. The
 * arguments are quoted and joined into one command line, because Windows passes a single string
 * that the child splits again. The standard streams are inheritable handles on temporary files,
 * closed before those files are read. The last function converts expected text to the bytes a
 * console program would write.
 */
#include <windows.h>

#include <stdexcept>

#include "run_process.h"
#include "test_files.h"
#include "wide_text_win.h"

namespace testsupport {
namespace {

// One argument as CommandLineToArgvW and the C runtime read it back.
std::wstring Quoted(const std::wstring& argument) {
  // An empty argument goes on to be quoted as "", or it would vanish from the command line.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  // Backslashes not yet written, held back because their number depends on the character that
  // follows. For a\"b one is pending at the quote, so 1 * 2 + 1 = 3 are written before it.
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// Owns a file handle that a child process can inherit. When the open fails the constructor throws,
// so the destructor never sees an invalid handle. Copying is off because two owners would close
// one handle twice.
class TInheritedFile {
 public:
  TInheritedFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    handle_ = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                            disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
  }
  ~TInheritedFile() { ::CloseHandle(handle_); }
  TInheritedFile(const TInheritedFile&) = delete;
  TInheritedFile& operator=(const TInheritedFile&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  // Files rather than pipes: nothing can deadlock however much either side writes.
  TempDir dir;
  WriteBytes(dir / "stdin", input);
  ProcessResult result;
  {
    const TInheritedFile in(dir / "stdin", GENERIC_READ, OPEN_EXISTING);
    const TInheritedFile out(dir / "stdout", GENERIC_WRITE, CREATE_ALWAYS);
    const TInheritedFile err(dir / "stderr", GENERIC_WRITE, CREATE_ALWAYS);

    std::wstring commandLine;
    for (const std::string& argument : argv) {
      if (!commandLine.empty()) commandLine += L' ';
      commandLine += Quoted(linkpage::WideFromUtf8(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get();
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it is given the string's own buffer. TRUE
    // lets the child inherit the handles named in startup.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
      throw std::runtime_error("cannot start " + argv.at(0));
    }
    ::CloseHandle(process.hThread);
    if (::WaitForSingleObject(process.hProcess, 120'000) != WAIT_OBJECT_0) {
      ::TerminateProcess(process.hProcess, 1);
      ::CloseHandle(process.hProcess);
      throw std::runtime_error(argv.at(0) + " did not end within two minutes");
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    result.exitCode = static_cast<int>(code);
  }
  result.out = ReadBytes(dir / "stdout");
  result.err = ReadBytes(dir / "stderr");
  return result;
}

std::string WrittenForAPerson(std::string_view utf8) {
  std::wstring text;
  for (const wchar_t c : linkpage::WideFromUtf8(utf8)) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  UINT codePage = ::GetConsoleOutputCP();
  if (codePage == 0) codePage = ::GetOEMCP();
  // Passing the length keeps a terminating null out of the result. The first conversion only
  // measures, the second fills the buffer.
  const int size = static_cast<int>(text.size());
  std::string bytes(
      static_cast<std::size_t>(::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
      '\0');
  ::WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
  return bytes;
}

}  // namespace testsupport
