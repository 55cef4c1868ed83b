// Replacing a page on a POSIX system: links, FIFOs, modes and owners, other
// users' folders, and a list that fails partway. Each case starts from an
// older page and looks at it afterwards.
#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "page_writer.h"
#include "test_files.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::DataPath;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

constexpr std::string_view kOlderPage = "<html>the older page, whole</html>\r\n";
// Serves as the group id too, in setgid and chown.
constexpr uid_t kNobody = 65534;

// Sorted because a directory iterator gives no fixed order. Names that begin with a dot are listed
// too, so a replacement file left behind would show up in the comparisons.
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Uses lstat, so a symbolic link is described itself and not the file it points to. On failure the
// expectation is recorded and an all-zero struct is returned.
struct stat StatOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// The outcome's message, from a writer that runs as a user who is not root:
// as "nobody" in a child process when the tests run as root, who may write
// any file, else here.
std::string AsAUser(const std::function<TWriteOutcome()>& write) {
  if (::geteuid() != 0) return write().Message();
  int channel[2];
  if (::pipe(channel) != 0) return "no pipe";
  // Only the child gives up root, so the parent can still change modes and clean up afterwards.
  // Memory is not shared after the fork, so the message has to travel through the pipe.
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. _exit leaves without running the parent's exit handlers or the rest of the tests in
    // the child.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) _exit(3);
    const std::string message = write().Message();
    const bool sent = ::write(channel[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    _exit(sent ? 0 : 4);
  }
  ::close(channel[1]);
  std::string message;
  char buffer[512];
  // Reads until end of file, which comes only when every write end is closed: the parent's own
  // just above, the child's when it exits. Reading before waitpid also keeps a long message from
  // blocking the child on a full pipe.
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // An empty message means a written page, but a child that ended early would send nothing too.
  // The exit status tells the two apart: 3 for ids that could not be changed, 4 for a message not
  // sent whole.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer as nobody ended with " << status;
  return message;
}

// A folder that "nobody" may enter, with a list it may read.
struct UserFolder {
  // The modes are set with chmod, so the umask of the test run has no say in them.
  UserFolder() {
    ::chmod(dir.path().c_str(), 0755);
    WriteBytes(dir / "list.txt", "a\nb\n");
    ::chmod((dir / "list.txt").c_str(), 0644);
  }
  TempDir dir;
};

TEST(ReplacingAPage, ASymbolicLinkStaysALinkAndItsFileTakesThePage) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  std::filesystem::create_directory(dir / "pages");
  WriteBytes(dir / "pages" / "real.html", kOlderPage);
  // The order counts: twice.html points to page.html, which the first case makes, so the third
  // case follows two links to reach pages/real.html.
  const struct {
    const char* name;
    std::filesystem::path link;
    std::filesystem::path target;  // as the link holds it
  } cases[] = {
      {"Relative", dir / "page.html", "pages/real.html"},
      {"Absolute", dir / "absolute.html", dir / "pages" / "real.html"},
      {"ToALink", dir / "twice.html", "page.html"},
      {"ToNothingYet", dir / "new.html", "pages/new-real.html"},
  };
  for (const auto& c : cases) {
    std::filesystem::create_symlink(c.target, c.link);
    const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), c.link.string());
    ASSERT_TRUE(outcome.Written()) << c.name << ": " << outcome.Message();
    EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.name;
    // The link must hold the very text it was made with, relative or absolute, so it was neither
    // resolved nor made anew in another form.
    EXPECT_EQ(std::filesystem::read_symlink(c.link), c.target) << c.name;
    EXPECT_EQ(ReadBytes(c.link), ReadBytes(DataPath("default-ab.html"))) << c.name;
    // Puts the older page back, so the next case cannot pass on what this one wrote.
    WriteBytes(dir / "pages" / "real.html", kOlderPage);
  }
  // The link to nothing has created its target inside pages, and no replacement file stays beside
  // the real pages.
  EXPECT_EQ(NamesIn(dir / "pages"), (std::vector<std::string>{"new-real.html", "real.html"}));
}

TEST(ReplacingAPage, APageWithSeveralHardLinksIsWrittenInPlaceUnderEveryName) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", kOlderPage);
  std::filesystem::create_hard_link(dir / "page.html", dir / "other.html");
  const ino_t inode = StatOf(dir / "page.html").st_ino;
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  // The same inode shows that the file itself was written. A new file under this name would cut
  // the tie and leave other.html with the older page.
  EXPECT_EQ(StatOf(dir / "page.html").st_ino, inode);
  EXPECT_EQ(ReadBytes(dir / "other.html"), ReadBytes(DataPath("default-ab.html")));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "other.html", "page.html"}));
}

TEST(ReplacingAPage, AFifoIsWrittenDirectly) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  ASSERT_EQ(::mkfifo((dir / "page.html").c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing waits for a reader, so the reading has to happen on a second
  // thread.
  std::thread reader([&] { received = ReadBytes(dir / "page.html"); });
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string());
  reader.join();
  // Asserted only after the join: leaving the test with a joinable thread would end the whole
  // program through std::terminate.
  ASSERT_TRUE(outcome.Written()) << outcome.Message();
  EXPECT_EQ(received, ReadBytes(DataPath("default-ab.html")));
  EXPECT_TRUE(S_ISFIFO(StatOf(dir / "page.html").st_mode));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"}));
}

TEST(ReplacingAPage, ThePageKeepsItsPermissionBitsAndOwner) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", kOlderPage);
  ::chmod((dir / "page.html").c_str(), 0640);
  // Giving a file to another user takes root. Without it the page stays with the user running the
  // tests, and the owner checks below compare that user with itself.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((dir / "page.html").c_str(), kNobody, kNobody), 0);
  }
  const struct stat older = StatOf(dir / "page.html");
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  const struct stat newer = StatOf(dir / "page.html");
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
  // 07777 takes in the set-user-id, set-group-id and sticky bits as well, so none of them may
  // appear on the new file.
  EXPECT_EQ(newer.st_mode & 07777, 0640U);
  EXPECT_EQ(newer.st_uid, older.st_uid);
  EXPECT_EQ(newer.st_gid, older.st_gid);
  EXPECT_NE(newer.st_ino, older.st_ino) << "a new file took the name";
}

TEST(ReplacingAPage, AReadOnlyPageIsRefusedAndKept) {
  UserFolder folder;
  const TempDir& dir = folder.dir;
  WriteBytes(dir / "page.html", kOlderPage);
  ::chmod((dir / "page.html").c_str(), 0444);
  const std::string page = (dir / "page.html").string();
  // Renaming a new file over the page needs write permission on the folder only, so the folder's
  // owner could replace even a 0444 page. The refusal therefore has to come from the page's own
  // mode.
  EXPECT_EQ(AsAUser([&] { return WritePage((dir / "list.txt").string(), page); }),
            page + ": Permission denied");
  EXPECT_EQ(ReadBytes(dir / "page.html"), kOlderPage);
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"}));
}

TEST(ReplacingAPage, AFolderWhereNoNewFileMayBeMadeStillTakesAPageTheUserMayWrite) {
  UserFolder folder;
  const TempDir& dir = folder.dir;
  WriteBytes(dir / "page.html", kOlderPage);
  ::chmod((dir / "page.html").c_str(), 0666);
  ::chmod(dir.path().c_str(), 0555);
  const std::string page = (dir / "page.html").string();
  // Root may make files anywhere: only another user meets the closed folder.
  const std::string message = AsAUser([&] { return WritePage((dir / "list.txt").string(), page); });
  ::chmod(dir.path().c_str(), 0755);
  // An empty message stands for a written page. With the folder at 0555 no replacement file can be
  // made, so the page has to be written in place.
  EXPECT_EQ(message, "");
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"}));
}

TEST(ReplacingAPage, AListThatFailsPartwayKeepsTheOlderPage) {
  // /proc/self/mem reads this process's memory: a page of list that can be
  // read, then an address that is no longer mapped, which fails with EIO.
  const long size = ::sysconf(_SC_PAGESIZE);
  // Two pages are mapped in one piece and the second is given back, which leaves a hole right
  // behind the first.
  auto* memory = static_cast<char*>(::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE,
                                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(memory, MAP_FAILED);
  std::memset(memory, 'a', size);
  // Line feeds at 40, 81, 122 and so on make lines of 40 letters, so the writer has real entries
  // to handle before the read fails.
  for (long at = 40; at < size; at += 41) memory[at] = '\n';
  ASSERT_EQ(::munmap(memory + size, size), 0);

  TempDir dir;
  WriteBytes(dir / "page.html", kOlderPage);
  const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(mem, 0);
  // Offsets in this file are memory addresses, so the list begins at the mapped page.
  ASSERT_EQ(::lseek(mem, reinterpret_cast<off_t>(memory), SEEK_SET), reinterpret_cast<off_t>(memory));
  // The list arrives on standard input, as from `linkpage - -o page.html`.
  const int savedInput = ::dup(STDIN_FILENO);
  ::dup2(mem, STDIN_FILENO);
  // Opened only after dup2 has put the memory file on standard input. The real input is restored
  // before the checks below, so a failing check cannot leave later tests with the wrong one.
  TSourceLineReader reader;
  reader.OpenStandardInput();
  const TWriteOutcome outcome = WriteLinkPage(reader, (dir / "page.html").string(), {});
  ::dup2(savedInput, STDIN_FILENO);
  ::close(savedInput);
  ::close(mem);
  ::munmap(memory, size);

  EXPECT_EQ(outcome.status, TWriteOutcome::wsSourceFailed);
  // Standard input is reported under the name "-".
  EXPECT_EQ(outcome.Message(), "-: Input/output error");
  EXPECT_EQ(ReadBytes(dir / "page.html"), kOlderPage);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"page.html"});
}

}  // namespace
