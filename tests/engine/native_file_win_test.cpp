// What only Windows has: named pipes in their own namespace, the NUL and
// console devices, file attributes, names in the ANSI code page, and the
// mapping of its error codes to the reasons every system reports.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "page_file.h"
#include "page_writer.h"
#include "platform_files.h"
#include "system_error_win.h"
#include "test_files.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::DataPath;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// A named pipe with its server end; the name is unique to the process.
class TPipeServer {
 public:
  // The direction is seen from the server: PIPE_ACCESS_OUTBOUND lets the client read,
  // PIPE_ACCESS_INBOUND lets it write. One instance is allowed, so a single client can connect. A
  // failed creation does not throw; it leaves INVALID_HANDLE_VALUE, which is why the tests assert
  // Valid() first.
  explicit TPipeServer(DWORD direction)
      : name_(R"(\\.\pipe\quorrin-test-)" + std::to_string(::GetCurrentProcessId())),
        handle_(::CreateNamedPipeA(name_.c_str(), direction, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                   4096, 0, nullptr)) {}
  ~TPipeServer() { Close(); }
  // A copy would close the same handle a second time.
  TPipeServer(const TPipeServer&) = delete;
  TPipeServer& operator=(const TPipeServer&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  const std::string& Name() const { return name_; }
  // Resetting the handle makes a second call do nothing, so a test may close the server early and
  // still let the destructor run.
  void Close() {
    if (Valid()) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  // Must stay declared before handle_: members are initialised in this order, and creating the
  // pipe reads name_.
  std::string name_;
  HANDLE handle_;
};

TEST(WindowsFiles, PipesAndDevicesAreNoLists) {
  // Outbound, so that opening the pipe for reading is allowed and the refusal has to come from its
  // not being a regular file.
  TPipeServer server(PIPE_ACCESS_OUTBOUND);
  ASSERT_TRUE(server.Valid());
  const struct {
    const char* name;
    std::string path;
    std::error_code error;
  } cases[] = {
      {"PipeWithAServer", server.Name(), TFileError::kNotRegularFile},
      {"PipeWithoutServer", R"(\\.\pipe\quorrin-no-such-pipe)",
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"NulDevice", "NUL", TFileError::kNotRegularFile},
      {"NulInAFolder", R"(C:\NUL)", TFileError::kNotRegularFile},
  };
  for (const auto& c : cases) {
    TSourceLineReader reader;
    EXPECT_FALSE(reader.Open(c.path)) << c.name;
    EXPECT_EQ(testsupport::Portable(reader.Error()), c.error) << c.name << ": " << reader.Error().message();
  }
}

TEST(WindowsFiles, AReaderThatGoesAwayIsABrokenPipe) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  // Inbound, because here the code under test is the client that writes.
  TPipeServer server(PIPE_ACCESS_INBOUND);
  ASSERT_TRUE(server.Valid());
  TSourceLineReader reader;
  ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
  std::error_code error;
  // Connects the client end while the server is still there. The page is then written straight to
  // the pipe, as kDirect says, since a pipe's name cannot be taken over by a new file.
  TPageFile pipe = TPageFile::Open(server.Name(), error);
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(pipe.Way(), TPageFile::TWay::kDirect);
  ASSERT_FALSE(pipe.Begin());
  // Closed after Begin() has succeeded and before the first byte of the page, so the failure has
  // to come from writing.
  server.Close();
  // The third argument is only the name to report, so it turns up at the head of the message in
  // place of the pipe's path.
  const TWriteOutcome outcome = WriteLinkPage(reader, pipe.Output(), "the pipe", {});
  EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed);
  EXPECT_EQ(outcome.Message(), "the pipe: Broken pipe");
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\nb\n");
}

TEST(WindowsFiles, AnExistingPageKeepsItsAttributes) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", std::string(1000, '#'));
  const std::wstring page = (dir / "page.html").wstring();
  // A new file taking over the page's name would not be hidden by itself, so the attribute
  // survives only if the writer carries it over.
  ASSERT_TRUE(::SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
  // Other attributes, such as the archive bit, may change with a write; the mask keeps them out of
  // the comparison.
  EXPECT_EQ(::GetFileAttributesW(page.c_str()) & FILE_ATTRIBUTE_HIDDEN, DWORD{FILE_ATTRIBUTE_HIDDEN});
}

TEST(WindowsFiles, AHardLinkedPageIsWrittenInPlaceUnderEveryName) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", "the older page");
  ASSERT_TRUE(::CreateHardLinkW((dir / "other.html").c_str(), (dir / "page.html").c_str(), nullptr));
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  // Read through the name that was not given to WritePage. Had a new file taken the name
  // page.html, other.html would still hold the older page.
  EXPECT_EQ(ReadBytes(dir / "other.html"), ReadBytes(DataPath("default-ab.html")));
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
}

TEST(WindowsFiles, ANameThatIsNotUtf8IsTakenInTheAnsiCodePage) {
  TempDir dir;
  // Bytes that are no UTF-8; a path made from a narrow string reads them in
  // the ANSI code page too.
  const std::string name = "\xD6\xD0\xCE\xC4-ansi.txt";
  WriteBytes(dir / name, "a\nb\n");
  // string() turns the wide name back into ANSI bytes. WritePage gets those bytes and has to reach
  // the same file that WriteBytes made through the path.
  const std::string list = (dir / name).string();
  ASSERT_TRUE(WritePage(list, list + ".html").Written());
  EXPECT_EQ(ReadBytes(dir / (name + ".html")), ReadBytes(DataPath("default-ab.html")));
}

TEST(WindowsFiles, ErrorCodesBecomeTheReasonsEverySystemReports) {
  const struct {
    DWORD code;
    std::errc portable;
    const char* message;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory, "No such file or directory"},
      {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory, "No such file or directory"},
      {ERROR_ACCESS_DENIED, std::errc::permission_denied, "Permission denied"},
      {ERROR_DISK_FULL, std::errc::no_space_on_device, "No space left on device"},
      {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device, "No space left on device"},
      {ERROR_NO_DATA, std::errc::broken_pipe, "Broken pipe"},
      {ERROR_BROKEN_PIPE, std::errc::broken_pipe, "Broken pipe"},
      {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long, "File name too long"},
      {ERROR_WRITE_PROTECT, std::errc::read_only_file_system, "Read-only file system"},
  };
  for (const auto& c : cases) {
    // Read and compared as the portable reason; the Windows code kept.
    const std::error_code reason = ErrorFromWindows(c.code);
    // std::errc stands for an error condition, so this asks whether the code is equivalent to the
    // portable reason, not whether the numbers match.
    EXPECT_EQ(reason, c.portable) << c.code;
    EXPECT_EQ(reason.message(), c.message) << c.code;
    // Several codes share one reason, so the reason alone cannot lead back. ERROR_FILE_NOT_FOUND
    // and ERROR_PATH_NOT_FOUND both read as "No such file or directory", yet each has to return as
    // itself.
    EXPECT_EQ(WindowsCodeOf(reason), c.code) << c.code;
  }
  // Back to the code a window tells in the system's own words.
  const struct {
    std::error_code reason;
    DWORD code;
  } back[] = {
      {ErrorFromWindows(ERROR_SHARING_VIOLATION), ERROR_SHARING_VIOLATION},
      {ErrorFromWindows(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED},
      {ErrorFromWindows(ERROR_DISK_FULL), ERROR_DISK_FULL},
      {ErrorFromWindows(ERROR_PATH_NOT_FOUND), ERROR_PATH_NOT_FOUND},
      {std::make_error_code(std::errc::no_such_file_or_directory), ERROR_FILE_NOT_FOUND},
      {std::make_error_code(std::errc::is_a_directory), ERROR_ACCESS_DENIED},
      {std::error_code(ERROR_INVALID_FUNCTION, std::system_category()), ERROR_INVALID_FUNCTION},
  };
  // A reason made from a Windows code returns that code. A purely portable one gets a fixed
  // choice: no_such_file_or_directory gives ERROR_FILE_NOT_FOUND, and is_a_directory gives
  // ERROR_ACCESS_DENIED. A code already in the system category passes through unchanged.
  for (const auto& c : back) EXPECT_EQ(WindowsCodeOf(c.reason), c.code) << c.reason.message();
  // A portable reason outside the mapping gives no code at all, so callers have to handle an empty
  // result.
  EXPECT_EQ(WindowsCodeOf(std::make_error_code(std::errc::connection_refused)), std::nullopt);
  // One with no portable counterpart keeps the system's own code and text.
  const std::error_code other = ErrorFromWindows(ERROR_INVALID_FUNCTION);
  EXPECT_EQ(other, std::error_code(ERROR_INVALID_FUNCTION, std::system_category()));
}

}  // namespace
