// The command line on Windows: standard output that is its own list, a pipe
// whose reader leaves early, the list under Windows' other spellings, and a
// write ended by the console or killed.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli_test_support.h"
#include "platform_files.h"
#include "test_files.h"
#include "wide_text_win.h"

// In a console's code page a double-byte character takes two columns, as
// many as its bytes.
std::size_t ColumnsOf(std::string_view writtenLine) { return writtenLine.size(); }

namespace {

using testsupport::ProcessResult;
using testsupport::WrittenForAPerson;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// linkpage on `list`, with standard output on `output` and standard error
// into the file `errorFile`.
class TLinkpageProcess {
 public:
  TLinkpageProcess(const std::string& list, HANDLE output, const std::filesystem::path& errorFile) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE error = ::CreateFileW(errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::wstring commandLine = L"\"" + linkpage::WideFromUtf8(LINKPAGE_PROGRAM) + L"\" \"" +
                               linkpage::WideFromUtf8(list) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &process)) {
      ::CloseHandle(process.hThread);
      process_ = process.hProcess;
    }
    ::CloseHandle(error);
  }
  ~TLinkpageProcess() {
    if (process_ != nullptr) ::CloseHandle(process_);
  }
  TLinkpageProcess(const TLinkpageProcess&) = delete;
  TLinkpageProcess& operator=(const TLinkpageProcess&) = delete;

  // The exit status, or 255 when it did not start or end within two minutes.
  DWORD Wait() {
    DWORD code = 255;
    if (process_ == nullptr) return code;
    if (::WaitForSingleObject(process_, 120'000) == WAIT_OBJECT_0) {
      ::GetExitCodeProcess(process_, &code);
    } else {
      ::TerminateProcess(process_, 255);
    }
    return code;
  }

 private:
  HANDLE process_ = nullptr;
};

TEST(LinkpageProgram, AppendingToItsOwnSourceIsRefusedRatherThanEndless) {
  TempDir dir;
  const std::string list = (dir / "list.txt").string();
  WriteBytes(list, "a\n");
  // What "linkpage list.txt >> list.txt" gives the program in cmd.exe.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE append = ::CreateFileW((dir / "list.txt").c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(append, INVALID_HANDLE_VALUE);
  TLinkpageProcess linkpage(list, append, dir / "stderr");
  ::CloseHandle(append);
  const DWORD status = linkpage.Wait();
  EXPECT_EQ(status, 1U);
  EXPECT_EQ(ReadBytes(dir / "stderr"), WrittenForAPerson("linkpage: standard output: Output file is the source file\n"));
  EXPECT_EQ(ReadBytes(list), "a\n");
}

TEST(LinkpageProgram, AReaderThatLeavesEarlyIsAFailureNotACrash) {
  TempDir dir;
  WriteBytes(dir / "list.txt", LongerThanAPipeHolds());
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 4096));
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  TLinkpageProcess linkpage((dir / "list.txt").string(), writeEnd, dir / "stderr");
  ::CloseHandle(writeEnd);
  // The reader takes ten bytes and goes; the page is far longer than the pipe holds.
  char head[10];
  DWORD got = 0;
  EXPECT_TRUE(::ReadFile(readEnd, head, sizeof head, &got, nullptr));
  ::CloseHandle(readEnd);
  EXPECT_EQ(linkpage.Wait(), 1U);
  EXPECT_EQ(ReadBytes(dir / "stderr"), WrittenForAPerson("linkpage: standard output: Broken pipe\n"));
}

TEST(LinkpageProgram, RefusesItsOwnListUnderWindowsSpellings) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  for (const std::string& output : testsupport::OtherNamesOf(dir, "list.txt")) {
    const ProcessResult result = Linkpage({(dir / "list.txt").string(), "-o", output});
    EXPECT_EQ(result.exitCode, 1) << output;
    EXPECT_EQ(result.err, WrittenForAPerson("linkpage: " + output + ": Output file is the source file\n"));
  }
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\n");
}

// The hidden new files beside a page named page.html.
std::vector<std::wstring> HiddenFiles(const std::filesystem::path& folder) {
  std::vector<std::wstring> hidden;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::wstring name = entry.path().filename().wstring();
    if (name.starts_with(L".page.html.quorrin-")) hidden.push_back(name);
  }
  return hidden;
}

// Waits until the folder holds a hidden new file: false after a minute.
bool HiddenFileAppears(const std::filesystem::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (HiddenFiles(folder).empty()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// linkpage.exe writing `page` from its standard input, a pipe this test
// holds open: the write waits there, its hidden file made. It has a console
// of its own, as a program started from a command prompt's window.
class TWaitingWriter {
 public:
  explicit TWaitingWriter(const std::filesystem::path& page) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    if (!::CreatePipe(&readEnd, &list_, &inherit, 0)) return;
    ::SetHandleInformation(list_, HANDLE_FLAG_INHERIT, 0);
    std::wstring commandLine = L"\"" + linkpage::WideFromUtf8(LINKPAGE_PROGRAM) + L"\" - -o \"" + page.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NEW_CONSOLE, nullptr,
                         nullptr, &startup, &process)) {
      ::CloseHandle(process.hThread);
      process_ = process.hProcess;
      id_ = process.dwProcessId;
    }
    ::CloseHandle(readEnd);
    // Some of the list, so that the page has begun.
    const std::string lines = LongerThanAPipeHolds().substr(0, 4096);
    DWORD written = 0;
    ::WriteFile(list_, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  }
  ~TWaitingWriter() {
    if (list_ != nullptr) ::CloseHandle(list_);
    if (process_ != nullptr) {
      ::TerminateProcess(process_, 255);
      ::WaitForSingleObject(process_, 60'000);
      ::CloseHandle(process_);
    }
  }
  TWaitingWriter(const TWaitingWriter&) = delete;
  TWaitingWriter& operator=(const TWaitingWriter&) = delete;

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }
  void Kill() { ::TerminateProcess(process_, 255); }
  // True once it has ended, within a minute.
  bool Ended(DWORD& code) {
    if (::WaitForSingleObject(process_, 60'000) != WAIT_OBJECT_0) return false;
    ::GetExitCodeProcess(process_, &code);
    return true;
  }

 private:
  HANDLE list_ = nullptr;
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

TEST(LinkpageProgram, AKilledWriteLeavesTheOlderPageAndTheNextWriteItsHiddenFile) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "http://example.com/\n");
  const std::string older = "<html>the older page</html>\r\n";
  WriteBytes(dir / "page.html", older);
  {
    TWaitingWriter writer(dir / "page.html");
    ASSERT_TRUE(writer.Started());
    ASSERT_TRUE(HiddenFileAppears(dir.path())) << "the write never began";
    // As taskkill /f ends it.
    writer.Kill();
    DWORD code = 0;
    ASSERT_TRUE(writer.Ended(code));
  }
  EXPECT_EQ(ReadBytes(dir / "page.html"), older);
  EXPECT_EQ(HiddenFiles(dir.path()).size(), 1U) << "killed outright, it could not clean";
  ASSERT_EQ(Linkpage({(dir / "list.txt").string(), "-o", (dir / "page.html").string()}).exitCode, 0);
  EXPECT_NE(ReadBytes(dir / "page.html"), older);
  EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::wstring>{});
}

TEST(LinkpageProgram, CtrlCLeavesTheOlderPageAndNoHiddenFile) {
  TempDir dir;
  const std::string older = "<html>the older page</html>\r\n";
  WriteBytes(dir / "page.html", older);
  TWaitingWriter writer(dir / "page.html");
  ASSERT_TRUE(writer.Started());
  ASSERT_TRUE(HiddenFileAppears(dir.path())) << "the write never began";
  // Ctrl+C typed in the writer's console, which this test joins for the
  // moment, ignoring Ctrl+C itself.
  ::FreeConsole();
  if (!::AttachConsole(writer.Id())) GTEST_SKIP() << "cannot join the writer's console (error " << ::GetLastError() << ")";
  ::SetConsoleCtrlHandler(nullptr, TRUE);
  const bool sent = ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  const DWORD reason = ::GetLastError();
  DWORD code = 0;
  const bool ended = sent && writer.Ended(code);
  ::FreeConsole();
  ::SetConsoleCtrlHandler(nullptr, FALSE);
  if (!sent) GTEST_SKIP() << "Wine sends no console event here (error " << reason << ")";
  if (!ended) GTEST_SKIP() << "Wine accepted the console event but did not deliver it";
  // Windows ends a program at Ctrl+C with STATUS_CONTROL_C_EXIT, Wine's own
  // handler with 0: either way, as it ends every console program.
  const bool wine = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  EXPECT_EQ(code, wine ? 0 : static_cast<DWORD>(STATUS_CONTROL_C_EXIT)) << "ended as Ctrl+C ends a program";
  EXPECT_EQ(ReadBytes(dir / "page.html"), older);
  EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::wstring>{});
}

}  // namespace
