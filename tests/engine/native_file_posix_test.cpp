// What only a POSIX system has: named pipes, /dev/full, file modes, names
// that are not UTF-8 or hold double quotes.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "page_writer.h"
#include "test_files.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::DataPath;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// A plain blocking open of a FIFO for reading waits until some process opens it for writing. No
// writer exists here, so a reader that waited would hang this test instead of failing it.
TEST(PosixFiles, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  const auto fifo = dir / "list.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  TSourceLineReader reader;
  EXPECT_FALSE(reader.Open(fifo.string()));
  EXPECT_EQ(reader.Error(), TFileError::kNotRegularFile);
}

TEST(PosixFiles, AFullDiskIsAWriteFailureWithItsReason) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  TSourceLineReader reader;
  ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
  // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the failure comes from
  // writing the page, not from opening the output.
  const TWriteOutcome outcome = WriteLinkPage(reader, "/dev/full", {});
  EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed);
  EXPECT_EQ(outcome.Message(), "/dev/full: No space left on device");
  EXPECT_FALSE(reader.File().IsOpen());
}

TEST(PosixFiles, AnExistingPageKeepsItsMode) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", std::string(1000, '#'));
  chmod((dir / "page.html").c_str(), 0640);
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
  struct stat info {};
  stat((dir / "page.html").c_str(), &info);
  // The mask drops the file type bits, so only the permissions are compared.
  EXPECT_EQ(info.st_mode & 0777, 0640U);
}

TEST(PosixFiles, NamesAreBytes) {
  TempDir dir;
  // The second name is no UTF-8: D6 opens a two-byte sequence, but D0 is not a continuation byte
  // (80 to BF).
  for (const std::string name : {"with \"double\" quotes.txt", "\xD6\xD0\xCE\xC4-gbk-bytes.txt"}) {
    WriteBytes(dir / name, "a\nb\n");
    const std::string output = (dir / name).string() + ".html";
    const TWriteOutcome outcome = WritePage((dir / name).string(), output);
    EXPECT_TRUE(outcome.Written()) << name << ": " << outcome.Message();
    EXPECT_EQ(ReadBytes(output), ReadBytes(DataPath("default-ab.html"))) << name;
  }
}

TEST(PosixFiles, ANameLongerThanTheSystemTakesSaysSo) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  // File systems in common use stop a name at 255 bytes, and this one has 300. The list and the
  // folder both exist, so only the length can fail.
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / std::string(300, 'n')).string());
  EXPECT_EQ(outcome.reason, std::make_error_code(std::errc::filename_too_long));
}

}  // namespace
