// The command line on a POSIX system: the shell's ">>", a pipe whose reader
// leaves early, a full disk, the program killed or interrupted while it
// writes.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli_test_support.h"
#include "run_process.h"
#include "test_files.h"

// A wide (Chinese) character takes two columns of a terminal, any other one.
std::size_t ColumnsOf(std::string_view writtenLine) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < writtenLine.size(); ++at) {
    const auto byte = static_cast<unsigned char>(writtenLine[at]);
    if ((byte & 0xC0) == 0x80) continue;  // within a character
    columns += byte >= 0xE3 ? 2 : 1;      // U+3000 on: the CJK characters the help uses
  }
  return columns;
}

namespace {

using testsupport::ProcessResult;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// Without --lang, the modern page speaks the user's language, as the window
// chooses its words.
TEST(LinkpageProgram, TheModernPagesLanguageIsTheUsersByDefault) {
  const struct {
    std::vector<std::string> environment;
    const char* lang;
  } cases[] = {
      {{"LANG=zh_CN.UTF-8"}, "zh-CN"},
      {{"LANG=zh_TW.UTF-8"}, "zh-TW"},
      {{"LANG=zh_HK.UTF-8"}, "zh-TW"},
      {{"LANG=en_GB.UTF-8"}, "en"},
      {{"LANG=de_DE.UTF-8"}, "en"},
      {{"LANG=C"}, "en"},
      {{"LANG=en_US.UTF-8", "LC_ALL=zh_TW.UTF-8"}, "zh-TW"},
      {{"LANG=en_US.UTF-8", "LANGUAGE=fr:zh_CN:en"}, "zh-CN"},
      {{"LANG=C", "LANGUAGE=zh_TW"}, "en"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command = {"env", "-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
    command.insert(command.end(), c.environment.begin(), c.environment.end());
    command.insert(command.end(), {LINKPAGE_PROGRAM, "--page", "modern", "-"});
    const ProcessResult result = testsupport::RunProcess(command, "a\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(std::string("<html lang=\"") + c.lang + "\">"), std::string::npos)
        << ::testing::PrintToString(c.environment);
  }
}

TEST(LinkpageProgram, AFullDiskExitsWithOneAndSaysSo) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  const ProcessResult result = Linkpage({(dir / "list.txt").string(), "-o", "/dev/full"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "linkpage: /dev/full: No space left on device\n");
}

TEST(LinkpageProgram, AppendingToItsOwnSourceIsRefusedRatherThanEndless) {
  TempDir dir;
  const std::string list = (dir / "list.txt").string();
  WriteBytes(list, "a\n");
  // The shell's ">>": standard output is the list itself, opened for appending.
  const ProcessResult result = testsupport::RunProcess(
      {"/bin/sh", "-c", "exec \"$0\" \"$1\" >> \"$1\"", LINKPAGE_PROGRAM, list});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "linkpage: standard output: Output file is the source file\n");
  EXPECT_EQ(ReadBytes(list), "a\n");
}

TEST(LinkpageProgram, AReaderThatLeavesEarlyIsAFailureNotACrash) {
  // Enough lines that the page cannot all fit in the pipe before the reader goes.
  TempDir dir;
  WriteBytes(dir / "list.txt", LongerThanAPipeHolds());

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    const int err = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    execl(LINKPAGE_PROGRAM, LINKPAGE_PROGRAM, (dir / "list.txt").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char head[10];
  EXPECT_EQ(read(out[0], head, sizeof head), 10);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadBytes(dir / "stderr"), "linkpage: standard output: Broken pipe\n");
}

// A list without a mark that a pipe hands over a byte at a time: told
// UTF-16 all the same, by its first line end, and not by its first bytes.
TEST(LinkpageProgram, AUtf16ListWithoutAMarkThroughAPipeAByteAtATime) {
  TempDir dir;
  const std::string list = testsupport::Utf16Bytes(u"会议\r\n上不\r\n", true);
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(in[0]);
    for (const char c : list) {
      if (write(in[1], &c, 1) != 1) _exit(1);
      // Time for the reader to take each byte on its own; the page is the
      // same however the bytes come.
      usleep(1000);
    }
    _exit(0);
  }
  close(in[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[0]);
    execl(LINKPAGE_PROGRAM, LINKPAGE_PROGRAM, "-", "-o", (dir / "page.html").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  int status = 0;
  waitpid(writer, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer could not hand over the list";
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "linkpage ended with status " << status;
  // 会议 and 上不 in the page's GB18030.
  EXPECT_EQ(testsupport::EntriesOf(ReadBytes(dir / "page.html")),
            testsupport::Entry("\xBB\xE1\xD2\xE9") + testsupport::Entry("\xC9\xCF\xB2\xBB") + testsupport::Entry(""));
}

// How much of the new page is written, wherever the writer puts it: the
// largest file in the page's folder but the list and the finished copy, less
// the older page's size; below zero while nothing has been written.
std::intmax_t WrittenSoFar(const std::filesystem::path& page, std::size_t olderSize) {
  std::intmax_t largest = -1;
  for (const auto& entry : std::filesystem::directory_iterator(page.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name == "list.txt" || name == "whole.html") continue;
    std::error_code gone;
    const std::uintmax_t size = std::filesystem::file_size(entry.path(), gone);
    if (!gone && (name != page.filename() || size != olderSize)) {
      largest = std::max(largest, static_cast<std::intmax_t>(size));
    }
  }
  return largest;
}

TEST(LinkpageProgram, KilledWhileWritingItLeavesTheOlderPageOrTheWholeNewOne) {
  TempDir dir;
  std::string list;
  for (int i = 0; i < 400000; ++i) list += "http://example.com/page/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
  ASSERT_EQ(Linkpage({(dir / "list.txt").string(), "-o", (dir / "whole.html").string()}).exitCode, 0);
  const std::string whole = ReadBytes(dir / "whole.html");
  const std::string older = "<html>the older page</html>\r\n";
  const std::filesystem::path page = dir / "page.html";

  // Killed as soon as it starts, then once the new page holds so many bytes.
  const std::intmax_t moments[] = {-1, 0, 1 << 20, 8 << 20, 32 << 20};
  int caught = 0;
  for (const std::intmax_t moment : moments) {
    WriteBytes(page, older);
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(LINKPAGE_PROGRAM, LINKPAGE_PROGRAM, (dir / "list.txt").c_str(), "-o", page.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool ended = false;
    while (moment >= 0 && WrittenSoFar(page, older.size()) < moment && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        break;
      }
    }
    if (!ended) {
      kill(pid, SIGKILL);
      int status = 0;
      waitpid(pid, &status, 0);
      if (WIFSIGNALED(status)) ++caught;
    }
    const std::string after = ReadBytes(page);
    EXPECT_TRUE(after == older || after == whole)
        << "killed at " << moment << " bytes: the page holds " << after.size() << " bytes, neither page";
    // What a killed writer leaves is its hidden new file, never a visible one.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "list.txt" && name != "whole.html" && name != "page.html") {
        EXPECT_TRUE(name.starts_with(".page.html.quorrin-")) << name;
        std::filesystem::remove(entry.path());
      }
    }
  }
  // Most moments find the program still writing; a machine fast enough to
  // finish first every time would test nothing.
  EXPECT_GE(caught, 3);
}

// The hidden new files beside a page named page.html.
std::vector<std::string> HiddenFiles(const std::filesystem::path& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".page.html.quorrin-")) hidden.push_back(name);
  }
  return hidden;
}

// Waits until the folder holds a hidden new file: false after a minute.
bool HiddenFileAppears(const std::filesystem::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (HiddenFiles(folder).empty()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(1000);
  }
  return true;
}

// linkpage writing `page` from its standard input, a pipe this test holds
// open: the write waits there, its hidden file made, for as long as needed.
class TWaitingWriter {
 public:
  explicit TWaitingWriter(const std::filesystem::path& page) {
    int in[2];
    EXPECT_EQ(pipe(in), 0);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      // As a terminal's user starts it, whatever the test runner ignores.
      for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(signal, SIG_DFL);
      execl(LINKPAGE_PROGRAM, LINKPAGE_PROGRAM, "-", "-o", page.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    list_ = in[1];
    // Some of the list, so that the page has begun.
    const std::string lines = LongerThanAPipeHolds().substr(0, 4096);
    EXPECT_EQ(write(list_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }
  ~TWaitingWriter() {
    if (list_ >= 0) close(list_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  TWaitingWriter(const TWaitingWriter&) = delete;
  TWaitingWriter& operator=(const TWaitingWriter&) = delete;

  pid_t Pid() const { return pid_; }
  // The list's end: the writer goes on to finish the page.
  void EndList() {
    close(list_);
    list_ = -1;
  }
  // The wait status once the writer has ended.
  int Wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int list_ = -1;
};

TEST(LinkpageProgram, AnInterruptedWriteLeavesTheOlderPageAndNoHiddenFile) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "http://example.com/\n");
  const std::filesystem::path page = dir / "page.html";
  const std::string older = "<html>the older page</html>\r\n";
  struct Case {
    int signal;
    bool thenWrite;  // another write of the page follows
  };
  // Ctrl+C, a logout, a terminal closed, a pipe's reader gone; killed
  // outright, whose hidden file the next write removes.
  const Case cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGPIPE, false}, {SIGKILL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    WriteBytes(page, older);
    TWaitingWriter writer(page);
    ASSERT_TRUE(HiddenFileAppears(dir.path())) << "the write never began";
    kill(writer.Pid(), c.signal);
    const int status = writer.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal) << "ended as the signal ends it";
    EXPECT_EQ(ReadBytes(page), older);
    if (c.thenWrite) {
      EXPECT_EQ(HiddenFiles(dir.path()).size(), 1U) << "killed outright, it could not clean";
      ASSERT_EQ(Linkpage({(dir / "list.txt").string(), "-o", page.string()}).exitCode, 0);
      EXPECT_NE(ReadBytes(page), older);
    }
    EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::string>{});
  }
}

TEST(LinkpageProgram, ASecondWriterOfThePageLeavesTheFirstOnesHiddenFile) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "http://example.com/second\n");
  const std::filesystem::path page = dir / "page.html";
  WriteBytes(page, "the older page");
  TWaitingWriter first(page);
  ASSERT_TRUE(HiddenFileAppears(dir.path()));
  const std::vector<std::string> held = HiddenFiles(dir.path());

  ASSERT_EQ(Linkpage({(dir / "list.txt").string(), "-o", page.string()}).exitCode, 0);
  EXPECT_NE(ReadBytes(page).find("second"), std::string::npos);
  EXPECT_EQ(HiddenFiles(dir.path()), held) << "the running writer's file stays";

  first.EndList();
  const int status = first.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the first writer finishes its page";
  EXPECT_NE(ReadBytes(page).find("example.com/page/0"), std::string::npos);
  EXPECT_EQ(HiddenFiles(dir.path()), std::vector<std::string>{});
}

}  // namespace
