#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "everyday_lists.h"
#include "golden_pages.h"
#include "platform_files.h"
#include "page_writer.h"
#include "test_files.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::DataPath;
using testsupport::FirstDifference;
using testsupport::EntriesOf;
using testsupport::ExpectedEverydayPage;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

// The page for `source` (bytes) with `settings`, as a string.
std::string PageFor(const std::string& source, const TLinkPageSettings& settings = {}) {
  // A new folder for each call, so no page from an earlier case can be read by mistake.
  TempDir dir;
  WriteBytes(dir / "list.txt", source);
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string(), settings);
  // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so need a
  // void function.
  EXPECT_TRUE(outcome.Written()) << outcome.Message();
  return ReadBytes(dir / "page.html");
}


TEST(WriteLinkPage, GoldenPages) {
  for (const auto& golden : testsupport::GoldenPages()) {
    const std::string expected = ReadBytes(DataPath(golden.page));
    TempDir dir;
    const TWriteOutcome outcome =
        WritePage(DataPath(golden.source).string(), (dir / "page.html").string(), golden.settings);
    ASSERT_TRUE(outcome.Written()) << golden.name << ": " << outcome.Message();
    // FirstDifference gives an empty string for equal pages, so a failure prints where they part
    // and not two whole pages.
    EXPECT_EQ(FirstDifference(expected, ReadBytes(dir / "page.html")), "") << golden.name;
  }
}

TEST(WriteLinkPage, EveryWayOfSavingAListGivesTheSamePage) {
  TempDir dir;
  for (const auto& list : testsupport::SavedEverydayLists()) {
    // The same two files are written again for every list and charset, so each pass also has to
    // replace the page of the pass before.
    WriteBytes(dir / "list.txt", list.bytes);
    for (const auto& page : testsupport::EverydayPages()) {
      TLinkPageSettings settings;
      settings.charset = page.charset;
      const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string(), settings);
      ASSERT_TRUE(outcome.Written()) << list.name << ": " << outcome.Message();
      EXPECT_EQ(FirstDifference(ExpectedEverydayPage(page, list), ReadBytes(dir / "page.html")), "")
          << list.name << " as " << page.page;
    }
  }
}

// Only the opening of the link changes with the target; the default target writes no target
// attribute at all.
TEST(WriteLinkPage, EveryEntryOpensWithTheTargetsPrefix) {
  const struct {
    TLinkTarget target;
    const char* prefix;
  } cases[] = {
      {ltDefault, "<p><a href=\""},
      {ltSelf, "<p><a target=\"_self\" href=\""},
      {ltBlank, "<p><a target=\"_blank\" href=\""},
      {ltParent, "<p><a target=\"_parent\" href=\""},
      {ltTop, "<p><a target=\"_top\" href=\""},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings;
    settings.target = c.target;
    const std::string p = c.prefix;
    // The source "x\ny" has no line feed at its end, yet y gets a full entry. Each line appears
    // twice in its entry: bare in the address, and after a space in the visible text.
    const std::string expected = p + "x\"><font color=\"#080000\"> x</font></a></p>\r\n" + p +
                                 "y\"><font color=\"#080000\"> y</font></a></p>\r\n";
    EXPECT_EQ(EntriesOf(PageFor("x\ny", settings)), expected) << int(c.target);
  }
}

TEST(WriteLinkPage, LinesAreCarriedWholeAndInThePagesEncoding) {
  // 5,019 bytes on one line, to show that a line is neither cut nor split into two entries.
  const std::string longLine = "http://example.com/" + std::string(5000, 'q');
  const struct {
    const char* name;
    std::string line;
    std::string address;
  } cases[] = {
      {"Utf8Converted", "http://example.com/中文", "http://example.com/\xD6\xD0\xCE\xC4"},
      {"Gb2312Kept", "http://example.com/\xD6\xD0\xCE\xC4", "http://example.com/\xD6\xD0\xCE\xC4"},
      {"LongLineWhole", longLine, longLine},
      {"ZeroBytesAreLeftOut", std::string("abc\0def\0", 8), "abcdef"},
  };
  // The default page is GB2312: a UTF-8 line is converted and a GB2312 line passes as it is, so
  // the first two cases end in the same bytes. The case with zero bytes gives its length of 8
  // explicitly, since a plain literal would end at the first zero.
  for (const auto& c : cases) {
    EXPECT_EQ(EntriesOf(PageFor(c.line)), testsupport::Entry(c.address)) << c.name;
  }
}

TEST(WriteLinkPage, EscapingAndUtf8Text) {
  const std::string gbLine = "http://example.com/\xD6\xD0\xCE\xC4";  // "中文" in GB2312
  const std::string utf8Line = "http://example.com/中文";
  const std::string marked = R"(http://example.com/?a=1&b="x"<y>)";
  // Longer than a read block, and escaped a piece at a time.
  std::string longMarked;
  std::string longHref;
  std::string longText;
  for (int i = 0; i < 20000; ++i) {
    longMarked += marked;
    longHref += "http://example.com/?a=1&amp;b=&quot;x&quot;&lt;y&gt;";
    longText += "http://example.com/?a=1&amp;b=\"x\"&lt;y&gt;";
  }
  const struct {
    const char* name;
    bool escape;
    TPageCharset charset;
    std::string line;
    std::string href;
    std::string text;
  } cases[] = {
      {"EscapedByDefault", true, TPageCharset::kGb2312, marked,
       "http://example.com/?a=1&amp;b=&quot;x&quot;&lt;y&gt;", "http://example.com/?a=1&amp;b=\"x\"&lt;y&gt;"},
      {"AnEntityStaysWhatItReads", true, TPageCharset::kGb2312, "?q=&amp;", "?q=&amp;amp;", "?q=&amp;amp;"},
      {"ScriptIsShownNotRun", true, TPageCharset::kGb2312, "<script>alert(1)</script>",
       "&lt;script&gt;alert(1)&lt;/script&gt;", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"UnescapedWhenAskedNot", false, TPageCharset::kGb2312, marked, marked, marked},
      {"Gb2312LineOnAUtf8Page", false, TPageCharset::kUtf8, gbLine, utf8Line, utf8Line},
      {"Utf8LineOnAUtf8Page", false, TPageCharset::kUtf8, utf8Line, utf8Line, utf8Line},
      {"NeitherLineKeptAsItIs", false, TPageCharset::kUtf8, "x\xFF\xFE", "x\xFF\xFE", "x\xFF\xFE"},
      {"BothAtOnce", true, TPageCharset::kUtf8, gbLine + "&", utf8Line + "&amp;", utf8Line + "&amp;"},
      {"AsciiAroundTheConvertedPart", false, TPageCharset::kGb2312, utf8Line + "/a.html?b=1", gbLine + "/a.html?b=1",
       gbLine + "/a.html?b=1"},
      // "丂" is 81 40 in GB18030: its second byte reads as "@".
      {"AGb18030ByteThatLooksLikeAscii", false, TPageCharset::kUtf8, "http://example.com/\x81\x40/x",
       "http://example.com/丂/x", "http://example.com/丂/x"},
      {"ALongLineEscapedWhole", true, TPageCharset::kGb2312, longMarked, longHref, longText},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings;
    settings.escape = c.escape;
    settings.charset = c.charset;
    EXPECT_EQ(EntriesOf(PageFor(c.line, settings)), testsupport::Entry(c.href, c.text)) << c.name;
  }
}

TEST(WriteLinkPage, AUtf8PageDeclaresItAndEscapingReachesTitleAndFace) {
  TLinkPageSettings settings;
  settings.charset = TPageCharset::kUtf8;
  settings.title = "Links & <more>";
  settings.font.face = R"(My "odd" <face> & co)";
  const std::string page = PageFor("a", settings);
  // The fixed text of the page has to be in UTF-8 as well, not only the declaration and the
  // entries.
  EXPECT_NE(page.find("<meta name=\"GENERATOR\" content=\"此网页由Brelvo制作的Quorrin软件产生\">\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("content=\"text/html; charset=utf-8\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("<title>Links &amp; &lt;more&gt;</title>"), std::string::npos);
  // The face stands inside a quoted attribute, so its double quotes have to be escaped or they
  // would end the attribute early.
  EXPECT_NE(page.find("face=\"My &quot;odd&quot; &lt;face&gt; &amp; co\""), std::string::npos);
}

TEST(WriteLinkPage, TitleAndFaceAreTypedTextWrittenInThePagesCharset) {
  const struct {
    const char* name;
    TPageCharset charset;
    bool escape;
    const char* title;
    const char* face;
  } cases[] = {
      {"Gb2312", TPageCharset::kGb2312, true, "<title>\xCD\xF8\xD2\xB3 &amp; \xCB\xCE</title>",
       "face=\"\xCB\xCE\xCC\xE5 &quot;x&quot;\""},
      {"Utf8", TPageCharset::kUtf8, true, "<title>网页 &amp; 宋</title>", "face=\"宋体 &quot;x&quot;\""},
      {"Gb2312Unescaped", TPageCharset::kGb2312, false, "<title>\xCD\xF8\xD2\xB3 & \xCB\xCE</title>",
       "face=\"\xCB\xCE\xCC\xE5 \"x\"\""},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings;
    settings.charset = c.charset;
    settings.escape = c.escape;
    // Settings hold UTF-8 text whatever the page's charset is. For a GB2312 page the first two
    // characters become CD F8 D2 B3, and this conversion happens with escaping on or off.
    settings.title = "网页 & 宋";
    settings.font.face = "宋体 \"x\"";
    const std::string page = PageFor("a", settings);
    EXPECT_NE(page.find(c.title), std::string::npos) << c.name;
    EXPECT_NE(page.find(c.face), std::string::npos) << c.name;
  }
}

TEST(WriteLinkPage, AnEmptySourceGivesOneEmptyEntry) {
  // An empty file counts as one empty line, so the page has one entry with an empty address and
  // not zero entries.
  EXPECT_EQ(EntriesOf(PageFor("")), testsupport::Entry(""));
}

TEST(WriteLinkPage, LineFeedsInTheTitleBecomeCrLf) {
  TLinkPageSettings settings;
  settings.title = "one\ntwo";
  // The title takes the CR LF line ends of the rest of the page, so its single line feed gains a
  // carriage return.
  EXPECT_NE(PageFor("a", settings).find("<title>one\r\ntwo</title>\r\n"), std::string::npos);
}

TEST(WriteLinkPage, ReplacesALongerExistingPageWithNothingLeftOver) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  // Far longer than the new page, so writing over it without cutting the rest would leave a tail
  // of # signs.
  WriteBytes(dir / "page.html", std::string(100000, '#'));
  ASSERT_TRUE(WritePage((dir / "list.txt").string(), (dir / "page.html").string()).Written());
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
}

TEST(WriteLinkPage, OutputFailuresNameTheFileAndTheReason) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  std::filesystem::create_directory(dir / "folder");
  const struct {
    const char* name;
    std::string output;
    std::error_code reason;
  } cases[] = {
      {"MissingFolder", (dir / "no" / "such" / "page.html").string(),
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"EmptyName", "", std::make_error_code(std::errc::no_such_file_or_directory)},
      {"Folder", (dir / "folder").string(), std::make_error_code(std::errc::is_a_directory)},
  };
  for (const auto& c : cases) {
    // The list is readable in every case, so the output alone can fail.
    const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), c.output);
    EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed) << c.name;
    // The name comes back as it was given, even when empty; the message then starts with the
    // colon.
    EXPECT_EQ(outcome.file, c.output) << c.name;
    // Portable brings the system's own codes to a common form, so one table of reasons serves
    // every platform.
    EXPECT_EQ(testsupport::Portable(outcome.reason), c.reason) << c.name << ": " << outcome.reason.message();
    EXPECT_EQ(outcome.Message(), c.output + ": " + c.reason.message()) << c.name;
  }
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\nb\n");
}

TEST(WriteLinkPage, RefusesToWriteOverItsOwnSourceUnderAnyName) {
  TempDir dir;
  const std::string list = "a\nb\n";
  WriteBytes(dir / "list.txt", list);
  std::filesystem::create_hard_link(dir / "list.txt", dir / "hardlink.html");
  // The check has to go by the file and not by the spelling of its path. The hard link is another
  // name for the same file, and the third path leaves the folder through ".." and comes back in.
  std::vector<std::string> names = {
      (dir / "list.txt").string(),
      (dir / "hardlink.html").string(),
      (dir / "." / ".." / dir.path().filename() / "list.txt").string(),
  };
  for (const std::string& name : testsupport::OtherNamesOf(dir, "list.txt")) names.push_back(name);
  for (const std::string& output : names) {
    const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), output);
    EXPECT_EQ(outcome.status, TWriteOutcome::wsOutputFailed) << output;
    EXPECT_EQ(outcome.reason, TFileError::kOutputIsSource) << output;
    EXPECT_EQ(outcome.file, output);
    // Read again after each attempt, since opening the output for writing could already have
    // emptied the list.
    EXPECT_EQ(ReadBytes(dir / "list.txt"), list) << output;
  }
}

TEST(WriteLinkPage, AnUnreadableSourceLeavesTheOutputUntouched) {
  TempDir dir;
  WriteBytes(dir / "page.html", "old page");
  for (const auto& c : testsupport::UnreadableSources(dir.path())) {
    // One output exists and one does not: the first must keep its bytes and the second must not
    // appear. Both are checked after the loops, so no failed source may have touched them.
    for (const char* output : {"page.html", "new.html"}) {
      const TWriteOutcome outcome = WritePage(c.path, (dir / output).string());
      EXPECT_EQ(outcome.status, TWriteOutcome::wsSourceFailed) << c.name;
      EXPECT_EQ(outcome.file, c.path) << c.name;
      EXPECT_EQ(testsupport::Portable(outcome.reason), c.reason) << c.name << ": " << outcome.reason.message();
    }
  }
  // A reader that was never opened counts as a failed source, and the writer has to notice this
  // before it touches the page.
  TSourceLineReader neverOpened;
  EXPECT_EQ(WriteLinkPage(neverOpened, (dir / "page.html").string(), {}).status,
            TWriteOutcome::wsSourceFailed);
  EXPECT_EQ(ReadBytes(dir / "page.html"), "old page");
  EXPECT_FALSE(std::filesystem::exists(dir / "new.html"));
}

TEST(WriteLinkPage, ClosesTheSourceWhateverHappens) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  // The three outputs stand for a written page, a folder that does not exist and the list itself,
  // so success, a failed open and a refusal are all covered.
  for (const std::string& output : {(dir / "page.html").string(), (dir / "no" / "page.html").string(),
                                   (dir / "list.txt").string()}) {
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
    // The outcome is ignored on purpose; only the state of the reader afterwards matters here.
    WriteLinkPage(reader, output, {});
    EXPECT_FALSE(reader.File().IsOpen()) << output;
  }
}

}  // namespace
