// Lists and file names that are unusual, huge or changing under our feet.
// Each case ends with a clear outcome and nothing lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "page_writer.h"
#include "platform_files.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using testsupport::EntriesOf;
using testsupport::Entry;
using testsupport::FirstDifference;
using testsupport::PathFromUtf8;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::Utf8;
using testsupport::WriteBytes;


TEST(HostileInputs, ATenMegabyteLineIsOneWholeEntry) {
  TempDir dir;
  const std::string line = "http://example.com/" + std::string(std::size_t{10} * 1024 * 1024, 'x');
  WriteBytes(dir / "list.txt", line + "\r\nnext");
  TSourceLineReader reader;
  ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
  ASSERT_TRUE(WriteLinkPage(reader, (dir / "page.html").string(), {}).Written());
  EXPECT_EQ(FirstDifference(Entry(line) + Entry("next"), EntriesOf(ReadBytes(dir / "page.html"))), "");
}

// UTF-16 lists cut short, with broken surrogates, or with nothing after the
// mark: each gives its page, with U+FFFD for what cannot be a character.
TEST(HostileInputs, BrokenUtf16ListsGiveWellFormedPages) {
  using namespace std::string_literals;
  const std::string fffd = "\xEF\xBF\xBD";
  const std::string longLine(std::size_t{6} * 1024 * 1024, 'u');
  std::string longUtf16 = "\xFF\xFE";
  for (const char c : longLine) longUtf16 += {c, '\0'};
  longUtf16 += "\r\0\n\0n\0"s;
  const struct {
    const char* name;
    std::string list;
    std::string entries;
  } cases[] = {
      {"OddByteCount", "\xFF\xFE" "a\0b"s, Entry("a" + fffd)},
      {"OddByteCountBigEndian", "\xFE\xFF\0a\0"s, Entry("a" + fffd)},
      {"LoneSurrogates", "\xFF\xFE\x00\xDC" "a\0\x3D\xD8"s, Entry(fffd + "a" + fffd)},
      {"MarkAlone", "\xFF\xFE", Entry("")},
      {"MarkThenZeroBytes", "\xFF\xFE\0\0\0\0\0"s, Entry(fffd)},  // the zeros are left out
      {"Utf8MarkThenZeroBytes", "\xEF\xBB\xBF\0\0\0"s, Entry("")},
      {"AUtf16LineOfManyMegabytes", longUtf16, Entry(longLine) + Entry("n")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir / "list.txt", c.list);
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
    TLinkPageSettings settings;
    settings.charset = TPageCharset::kUtf8;
    const TWriteOutcome outcome = WriteLinkPage(reader, (dir / "page.html").string(), settings);
    ASSERT_TRUE(outcome.Written()) << c.name << ": " << outcome.Message();
    EXPECT_EQ(testsupport::FirstDifference(c.entries, EntriesOf(ReadBytes(dir / "page.html"))), "") << c.name;
  }
}

TEST(HostileInputs, AListThatChangesWhileBeingReadGivesAWellFormedPage) {
  // The reader takes 256 KiB at a time: after the first line it holds the
  // first block, and the file is then cut or extended behind it.
  std::string block;
  for (int i = 0; block.size() < std::size_t{300} * 1024; ++i) block += "http://example.com/" + std::to_string(i) + "\n";
  const struct {
    const char* name;
    bool grow;
  } cases[] = {{"Shrinks", false}, {"Grows", true}};
  for (const auto& c : cases) {
    TempDir dir;
    const auto list = dir / "list.txt";
    WriteBytes(list, block);
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open(list.string()));
    reader.ReadLine();
    ASSERT_EQ(reader.Line(), "http://example.com/0");
    if (c.grow) {
      std::ofstream(list, std::ios::app) << "http://example.com/added\n";
    } else {
      std::filesystem::resize_file(list, 1000);
    }
    const TWriteOutcome outcome = WriteLinkPage(reader, (dir / "page.html").string(), {});
    ASSERT_TRUE(outcome.Written()) << c.name << ": " << outcome.Message();
    const std::string page = ReadBytes(dir / "page.html");
    EXPECT_TRUE(page.ends_with("</font></a></p>\r\n</font></body>\r\n\r\n</html>\r\n\r\n")) << c.name;
    EXPECT_EQ(page.find("\n<p><a href=\"http://example.com/0\""), std::string::npos)
        << c.name << ": the line already taken is not written again";
    EXPECT_EQ(page.find(Entry("http://example.com/added")) != std::string::npos, c.grow) << c.name;
  }
}

TEST(HostileInputs, UnusualFileNamesWork) {
  TempDir dir;
  // Names in UTF-8, as the window and the command line hand them over.
  const std::string names[] = {
      "with spaces.txt", "with 'single' quotes.txt", "-leading-dash.txt",
      "中文名称.txt", "semi;colon&amp$HOME`cmd`.txt", "ünïcödé ☃.txt",
  };
  for (const std::string& name : names) {
    const std::string list = Utf8(dir.path()) + "/" + name;
    WriteBytes(PathFromUtf8(list), "a\nb\n");
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open(list)) << name << ": " << reader.Error().message();
    const std::string output = list + ".html";
    const TWriteOutcome outcome = WriteLinkPage(reader, output, {});
    EXPECT_TRUE(outcome.Written()) << name << ": " << outcome.Message();
    EXPECT_EQ(ReadBytes(PathFromUtf8(output)), ReadBytes(testsupport::DataPath("default-ab.html"))) << name;
  }
}

TEST(HostileInputs, VeryLongOutputPaths) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  // Far beyond the classic 260 characters of Windows, made of folders that
  // exist: it must work.
  std::filesystem::path deep = dir.path();
  while (deep.native().size() < 2000) deep /= std::string(200, 'd');
  std::filesystem::create_directories(deep);
  const std::string longName = (deep / "page.html").string();
  ASSERT_GT(longName.size(), 2000U);
  {
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
    const TWriteOutcome outcome = WriteLinkPage(reader, longName, {});
    EXPECT_TRUE(outcome.Written()) << outcome.Message();
  }
  // A name longer than the system takes: refused with its reason, nothing
  // else happens.
  const std::string tooLong = (deep / std::string(300, 'n')).string();
  TSourceLineReader reader;
  ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
  const TWriteOutcome outcome = WriteLinkPage(reader, tooLong, {});
  EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed);
  EXPECT_EQ(outcome.file, tooLong);
  const std::vector<std::error_code> reasons = testsupport::NameTooLongReasons();
  EXPECT_NE(std::ranges::find(reasons, testsupport::Portable(outcome.reason)), reasons.end()) << outcome.Message();
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\n");
}

}  // namespace
