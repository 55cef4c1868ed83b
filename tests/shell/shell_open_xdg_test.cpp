// The free desktops' opener: what xdg-open is given and how it is started.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <filesystem>

#include "run_process.h"
#include "shell_open.h"
#include "test_files.h"
#include "xdg_open.h"

namespace {

// A target with an address scheme must pass unchanged, even with a space in it. Anything else is a
// path: made absolute with the given folder, then percent-encoded byte by byte in UTF-8.
TEST(XdgOpenArgument, AddressesAsTheyAreAndPathsAsFileUrls) {
  struct TCase {
    const char* target;
    const char* argument;
  };
  // The last rows mark the border between the two: one letter before the colon (c:) or a leading
  // digit (1http:) is no scheme, so the colon is encoded as %3A. "-rf.html" gains its folder in
  // front, so it cannot be read as an option.
  const TCase cases[] = {
      {"mailto:brelvo@example.com", "mailto:brelvo@example.com"},
      {"http://www.example.com/a?b=c d", "http://www.example.com/a?b=c d"},
      {"ftp://ftp.example.com/", "ftp://ftp.example.com/"},
      {"/tmp/page.html", "file:///tmp/page.html"},
      {"page.html", "file:///home/me/page.html"},
      {"-rf.html", "file:///home/me/-rf.html"},
      {"sub/a b#1%.html", "file:///home/me/sub/a%20b%231%25.html"},
      {"/w/链接.html", "file:///w/%E9%93%BE%E6%8E%A5.html"},
      {"c:page.html", "file:///home/me/c%3Apage.html"},
      {"1http:x", "file:///home/me/1http%3Ax"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(shell::XdgOpenArgument(c.target, "/home/me"), c.argument) << c.target;
  }
  // The root folder already ends in a slash, and a second one must not be added.
  EXPECT_EQ(shell::XdgOpenArgument("a.html", "/"), "file:///a.html");
}

// The name alone would pass as an http address. The file is created and its folder made the
// current one first, because only its existence there turns the answer into a file URL.
TEST(XdgOpenArgument, AnExistingFileThatLooksLikeAnAddressIsAFile) {
  testsupport::TempDir dir;
  const std::string folder = dir.path().string();
  testsupport::WriteBytes(dir / "http:page.html", "x");
  const testsupport::TCurrentFolder inDir(dir.path());
  EXPECT_EQ(shell::XdgOpenArgument("http:page.html", folder), "file://" + folder + "/http%3Apage.html");
}

// A stand-in xdg-open in PATH records its arguments, then blocks until the
// test lets it go: ShellOpen must have returned long before.
class DesktopOpener : public testing::Test {
 protected:
  void SetUp() override {
    bin_ = dir_.path().string();
    record_ = bin_ + "/arguments";
    fifo_ = bin_ + "/release";
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    const std::string script = bin_ + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s\\n' \"$#\" \"$@\" > '" << record_ << ".part'\n"
                          << "mv '" << record_ << ".part' '" << record_ << "'\n"
                          << "read line < '" << fifo_ << "'\n";
    ::chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
    ::setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }

  // Waits for the stand-in to have run, however slow the machine.
  std::string Recorded() {
    // At most 3000 waits of 10 ms, about 30 seconds. If the record never appears, the result is
    // empty and the caller's comparison fails.
    for (int i = 0; i < 3000 && ::access(record_.c_str(), F_OK) != 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Lets the stand-in end, once it is waiting.
  void Release() {
    for (int i = 0; i < 3000; ++i) {
      const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)::write(fd, "\n", 1);
        ::close(fd);
        // One newline completes the script's read, so the first successful open is enough.
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  testsupport::TempDir dir_;
  std::string bin_, record_, fifo_, oldPath_;
};

TEST_F(DesktopOpener, GetsOneArgumentAndIsNeitherWaitedForNorLeftAZombie) {
  shell::SystemShellOpen(0, "/w/-页 1.html");
  // Our only child, the middle process, is already reaped.
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  // The leading 1 is the argument count: the name with a space arrived as one argument.
  EXPECT_EQ(Recorded(), "1\nfile:///w/-%E9%A1%B5%201.html\n");
  Release();
}

TEST_F(DesktopOpener, TheCommandLineOpensThePageItWrote) {
  const std::string source = bin_ + "/list.txt";
  const std::string page = bin_ + "/list.html";
  std::ofstream(source) << "http://www.example.com/\n";
  const testsupport::ProcessResult result =
      testsupport::RunProcess({LINKPAGE_PROGRAM, "--open", "-o", page, source});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Recorded(), "1\nfile://" + bin_ + "/list.html\n");
  Release();
}

// Without a desktop opener that can start, the caller learns so, and neither
// the call nor the command line waits.
class NoDesktopOpener : public testing::Test {
 protected:
  // Only remembers PATH; each test then points it at its own folder alone, so an xdg-open
  // installed on the machine cannot be found.
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
  }
  void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }

  testsupport::TempDir dir_;
  std::string oldPath_;
};

TEST_F(NoDesktopOpener, IsReportedWhetherMissingOrUnableToStart) {
  const std::string bin = dir_.path().string();
  ::setenv("PATH", bin.c_str(), 1);
  EXPECT_EQ(shell::SystemShellOpen(0, "/w/page.html"), shell::TOpenError::kNoOpener) << "no xdg-open at all";

  // Found, but its interpreter is not there: only starting it tells.
  const std::string script = bin + "/xdg-open";
  // Starting a script whose interpreter is missing fails with the same "no such file" error as a
  // missing script, so the same kNoOpener is expected although the file exists.
  std::ofstream(script) << "#!/nonexistent/sh\n";
  ::chmod(script.c_str(), 0755);
  EXPECT_EQ(shell::SystemShellOpen(0, "/w/page.html"), shell::TOpenError::kNoOpener);
  // Truncating keeps the permissions, so the file is still executable. Its content is no valid
  // program, and that start error must reach the caller as it is, not as kNoOpener.
  std::ofstream(script, std::ios::trunc) << "\x7f" "ELF garbage";
  EXPECT_EQ(shell::SystemShellOpen(0, "/w/page.html"), std::errc::executable_format_error);
  errno = 0;
  // The failed starts above may have created processes as well, and those must have been reaped
  // too.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child left behind";
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(NoDesktopOpener, TheCommandLineSaysSoAndTheExitStatusIsOne) {
  const std::string bin = dir_.path().string();
  const std::string source = bin + "/list.txt";
  const std::string page = bin + "/list.html";
  std::ofstream(source) << "http://www.example.com/\n";
  ::setenv("PATH", bin.c_str(), 1);
  const testsupport::ProcessResult result =
      testsupport::RunProcess({LINKPAGE_PROGRAM, "--open", "-o", page, source});
  ::setenv("PATH", oldPath_.c_str(), 1);
  // The status reports the failed opening although the page itself was written.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "linkpage: " + page + ": written, but cannot be opened: The desktop's opener xdg-open cannot be found\n");
  EXPECT_TRUE(std::filesystem::exists(page)) << "the page stays written";
}

}  // namespace
