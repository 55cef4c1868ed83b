// The command line on a POSIX system: the shell's ">>", a pipe whose reader
// leaves early, a full disk.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cli_test_support.h"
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

}  // namespace
