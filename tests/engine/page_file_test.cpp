// A page is replaced whole or not at all, on every system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "page_file.h"
#include "page_writer.h"
#include "test_files.h"
#include "unwritable_page.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::DataPath;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

constexpr std::string_view kOlderPage = "<html>the older page, whole</html>\r\n";

// Names are turned into UTF-8, so they compare alike on every system, and sorted, as directory
// order is not fixed.
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(testsupport::Utf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingAPage, TheNewFileIsHiddenAndNamedAfterThePage) {
  const struct {
    const char* name;
    std::string page;
    std::string expected;
  } cases[] = {
      {"Plain", "page.html", ".page.html.quorrin-AbC123"},
      {"Chinese", "链接.html", ".链接.html.quorrin-AbC123"},
      // Cut to 200 bytes, before the character that would cross the limit.
      {"Long", std::string(199, 'n') + "链接.html", "." + std::string(199, 'n') + ".quorrin-AbC123"},
  };
  for (const auto& c : cases) {
    // The limit covers the page's part of the name only, not the dot or the suffix. In the long
    // case 199 letters and the three bytes of the next character make 202, so the cut falls back
    // to 199.
    EXPECT_EQ(TPageFile::ReplacementName(c.page, "AbC123"), c.expected) << c.name;
  }
}

TEST(ReplacingAPage, APageIsReplacedWithNothingLeftBeside) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  // The first pass creates the page where none exists, the second replaces an older one; both have
  // to leave the same two names.
  for (const bool older : {false, true}) {
    if (older) WriteBytes(dir / "page.html", kOlderPage);
    const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string());
    ASSERT_TRUE(outcome.Written()) << outcome.Message();
    EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
    EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"}));
  }
}

TEST(ReplacingAPage, AFailedWriteKeepsTheOlderPageAndLeavesNoNewFile) {
  testsupport::TUnwritablePage unwritable(kOlderPage);
  // Where the system offers no way to set up such a page, the test is skipped with the reason and
  // does not count as passed.
  if (!unwritable.Unavailable().empty()) GTEST_SKIP() << unwritable.Unavailable();
  TempDir dir;
  // More than the buffer holds, so that the page is written before its end.
  std::string list;
  // Each line has 19 bytes of address, one to five digits and a line feed, 988,890 bytes in all.
  for (int i = 0; i < 40000; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
  const std::string page = testsupport::Utf8(unwritable.Page());
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), page);
  EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed) << unwritable.What();
  // The message gives the page's own name, not that of a replacement file the user never asked
  // for.
  EXPECT_EQ(outcome.Message(), page + ": " + unwritable.Reason().message()) << unwritable.What();
  EXPECT_EQ(unwritable.PageAfterwards(), kOlderPage) << unwritable.What();
  EXPECT_EQ(unwritable.Leftovers(), std::vector<std::string>{}) << unwritable.What();
}

TEST(ReplacingAPage, TheListAsTheOutputIsRefusedBeforeAnythingIsMade) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "list.txt").string());
  EXPECT_EQ(outcome.reason, TFileError::kOutputIsSource);
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\nb\n");
  // The refusal has to come before a replacement file is made, so the list stands alone in its
  // folder.
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"list.txt"});
}

// Records what it is told, and stops the write once `stopAt` bytes are read.
class TRecordedProgress final : public TWriteProgress {
 public:
  // The default lets every realistic size through, so a recorder made without an argument does not
  // stop the write.
  explicit TRecordedProgress(std::uint64_t stopAt = UINT64_MAX) : stopAt_(stopAt) {}
  // Returning true lets the write go on and false cancels it. With stopAt 1, the call with 0 bytes
  // read passes, and the next one with at least one byte read stops the write.
  bool Reached(std::uint64_t read, std::uint64_t size) override {
    reads.push_back(read);
    sizes.push_back(size);
    return read < stopAt_;
  }
  std::vector<std::uint64_t> reads;
  std::vector<std::uint64_t> sizes;

 private:
  std::uint64_t stopAt_;
};

TEST(ReplacingAPage, ProgressFollowsTheListAndCancellingKeepsTheOlderPage) {
  TempDir dir;
  const std::string list = testsupport::LongList();
  const struct {
    const char* name;
    std::string bytes;
  } lists[] = {
      {"Utf8", list},
      {"Utf16", "\xFF\xFE" + testsupport::Utf16Bytes(std::u16string(list.begin(), list.end()), false)},
  };
  for (const auto& l : lists) {
    WriteBytes(dir / "list.txt", l.bytes);
    WriteBytes(dir / "page.html", kOlderPage);
    TRecordedProgress whole;
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
    ASSERT_TRUE(WriteLinkPage(reader, (dir / "page.html").string(), {}, &whole).Written()) << l.name;
    // From nothing to all of the file's bytes, a block at a time.
    ASSERT_GE(whole.reads.size(), 3U) << l.name;
    EXPECT_EQ(whole.reads.front(), 0U) << l.name;
    EXPECT_EQ(whole.reads.back(), l.bytes.size()) << l.name;
    EXPECT_TRUE(std::is_sorted(whole.reads.begin(), whole.reads.end())) << l.name;
    EXPECT_EQ(std::count(whole.sizes.begin(), whole.sizes.end(), l.bytes.size()), std::ssize(whole.sizes))
        << l.name;

    WriteBytes(dir / "page.html", kOlderPage);
    TRecordedProgress stopped(1);
    TSourceLineReader again;
    ASSERT_TRUE(again.Open((dir / "list.txt").string()));
    const TWriteOutcome outcome = WriteLinkPage(again, (dir / "page.html").string(), {}, &stopped);
    EXPECT_EQ(outcome.status, TWriteOutcome::wsCancelled) << l.name;
    EXPECT_EQ(outcome.Message(), "") << l.name;
    EXPECT_EQ(stopped.reads.size(), 2U) << l.name << ": nothing more is read once stopped";
    EXPECT_FALSE(again.File().IsOpen()) << l.name;
    EXPECT_EQ(ReadBytes(dir / "page.html"), kOlderPage) << l.name;
    EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"})) << l.name;
  }
}

TEST(ReplacingAPage, TheNextWriteRemovesWhatAKilledWriterLeftOfThatPageOnly) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", kOlderPage);
  // What killed writers left of this page; and names that are not its new
  // files: another page's, a name one letter short, a name with a letter
  // no tag has, Windows' backup of the older page on its way.
  const std::vector<std::string> left = {".page.html.quorrin-AbC123", ".page.html.quorrin-zz9ZZ9"};
  const std::vector<std::string> others = {".other.html.quorrin-AbC123", ".page.htm.quorrin-AbC123",
                                           ".page.html.quorrin-AbC12", ".page.html.quorrin-AbC-23",
                                           ".page.html.quorrin-old-AbC123", "page.html.quorrin-AbC123"};
  for (const std::string& name : left) WriteBytes(dir / name, "a page cut short");
  for (const std::string& name : others) WriteBytes(dir / name, "not a leftover of page.html");

  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string());
  ASSERT_TRUE(outcome.Written()) << outcome.Message();
  std::vector<std::string> expected = others;
  expected.insert(expected.end(), {"list.txt", "page.html"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(dir.path()), expected);
}

TEST(ReplacingAPage, ASecondWriterLeavesTheNewFileOfOneStillWriting) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  WriteBytes(dir / "page.html", kOlderPage);
  std::error_code error;
  TPageFile first = TPageFile::Open(testsupport::Utf8(dir / "page.html"), error);
  ASSERT_FALSE(error) << error.message();
  ASSERT_FALSE(first.Begin());
  ASSERT_EQ(NamesIn(dir.path()).size(), 3U);
  const std::string held = NamesIn(dir.path()).front();

  // On Linux the second replaces the page; on Windows the first holds the
  // page open without sharing its deletion, and the second fails.
  WritePage((dir / "list.txt").string(), (dir / "page.html").string());
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{held, "list.txt", "page.html"}));
  first.Discard();
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"list.txt", "page.html"}));
}

}  // namespace
