// The command line on Windows: standard output that is its own list, a pipe
// whose reader leaves early, and the list under Windows' other spellings.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

}  // namespace
