// The command line on a POSIX system: the shell's ">>", a pipe whose reader
// leaves early, a full disk, the program killed while it writes.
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

}  // namespace
