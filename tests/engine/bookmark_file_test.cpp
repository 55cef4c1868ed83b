#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "bookmark_file.h"
#include "page_kind.h"
#include "page_writer.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

class TRecordedLines final : public TSkippedLines {
 public:
  // Each line's text kept here: the writer's is only valid during the call.
  void Skipped(const TSkippedLine& line) override {
    texts.emplace_back(line.line);
    lines.push_back({line.number, texts.back(), line.reason});
  }
  std::deque<std::string> texts;
  std::vector<TSkippedLine> lines;
};

TLinkPageSettings Bookmarks() {
  TLinkPageSettings settings;
  settings.kind = TPageKind::kBookmarks;
  settings.bookmarkDate = 1700000000;
  return settings;
}

// The bookmark file for `source` (bytes); the lines it left out in `skipped`.
std::string BookmarksFor(const std::string& source, TRecordedLines* skipped = nullptr,
                         const TLinkPageSettings& settings = Bookmarks()) {
  TempDir dir;
  WriteBytes(dir / "list.txt", source);
  TSourceLineReader reader;
  reader.Open((dir / "list.txt").string());
  const TWriteOutcome outcome = WriteLinkPage(reader, (dir / "page.html").string(), settings, nullptr, skipped);
  EXPECT_TRUE(outcome.Written()) << outcome.Message();
  return ReadBytes(dir / "page.html");
}

// The folder's items, between its <DL><p> and its </DL><p>.
std::string ItemsOf(const std::string& file) {
  const std::string open = "    <DL><p>\r\n";
  const std::size_t from = file.find(open) + open.size();
  return file.substr(from, file.find("    </DL><p>\r\n") - from);
}

std::string Link(const std::string& href, const std::string& text) {
  return "        <DT><A HREF=\"" + href + "\" ADD_DATE=\"1700000000\">" + text + "</A>\r\n";
}

TEST(BookmarkFile, LinesLeftOutAreToldWithTheirNumberAndReason) {
  const struct {
    const char* name;
    std::string source;
    std::string items;
    std::vector<TSkippedLine> skipped;
  } cases[] = {
      {"WwwIsNotGuessed", "www.example.org/a\nhttp://b.example/\n", Link("http://b.example/", "http://b.example/"),
       {{1, "www.example.org/a", TSkipReason::kNoScheme}}},
      {"TitleAndWwwAddress", "Title | www.example.org\n", "", {{1, "Title | www.example.org", TSkipReason::kNoScheme}}},
      {"RelativeAfterTab", "a:b\nnotes\t../a b.html", Link("a:b", "a:b"),
       {{2, "notes\t../a b.html", TSkipReason::kNoScheme}}},
      {"EmptyLinesSayNothing", "\n\nx:y\n\n", Link("x:y", "x:y"), {}},
      {"SpacesAndTabs", "x:y\n \t \nz:w", Link("x:y", "x:y") + "        <HR>\r\n" + Link("z:w", "z:w"),
       {{2, " \t ", TSkipReason::kOnlySpaces}}},
      {"ColonFirstIsNoScheme", ":x\n1a:b\n", "",
       {{1, ":x", TSkipReason::kNoScheme}, {2, "1a:b", TSkipReason::kNoScheme}}},
      {"KeptSchemes", "javascript:alert(1)\nmailto:a@b.example\nfile:///tmp/a",
       Link("javascript:alert(1)", "javascript:alert(1)") + Link("mailto:a@b.example", "mailto:a@b.example") +
           Link("file:///tmp/a", "file:///tmp/a"),
       {}},
  };
  for (const auto& c : cases) {
    TRecordedLines skipped;
    EXPECT_EQ(ItemsOf(BookmarksFor(c.source, &skipped)), c.items) << c.name;
    EXPECT_EQ(skipped.lines, c.skipped) << c.name;
  }
}

TEST(BookmarkFile, GroupsAreSeparatedAndBlankLinesAtEitherEndWriteNothing) {
  EXPECT_EQ(ItemsOf(BookmarksFor("\n\na:1\nb:2\n\n\nc:3\n\n")),
            Link("a:1", "a:1") + Link("b:2", "b:2") + "        <HR>\r\n" + Link("c:3", "c:3"));
  EXPECT_EQ(ItemsOf(BookmarksFor("\n\n")), "");
}

TEST(BookmarkFile, TextAndAddressFromTheLineEscapedAsInPages) {
  EXPECT_EQ(ItemsOf(BookmarksFor("https://a.example/?x=1&y=\"2\" | A <b> & \"c\"\n[M \\] d](https://m.example/)")),
            Link("https://a.example/?x=1&amp;y=&quot;2&quot;", "A &lt;b&gt; &amp; \"c\"") +
                Link("https://m.example/", "M ] d"));
}

TEST(BookmarkFile, OneFolderNamedAfterTheTitleOrTheLanguagesWord) {
  const struct {
    const char* title;
    const char* language;
    const char* folder;
  } cases[] = {
      {"My <links> & more", "en", "My &lt;links&gt; &amp; more"},
      {"  ", "zh-CN", "链接"},
      {"", "zh-TW", "連結"},
      {"", "en", "Links"},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings = Bookmarks();
    settings.title = c.title;
    settings.language = c.language;
    EXPECT_EQ(BookmarksFor("a:b", nullptr, settings),
              std::string("<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
                          "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
                          "<TITLE>Bookmarks</TITLE>\r\n<H1>Bookmarks</H1>\r\n<DL><p>\r\n"
                          "    <DT><H3 ADD_DATE=\"1700000000\">") +
                  c.folder + "</H3>\r\n    <DL><p>\r\n" + Link("a:b", "a:b") + "    </DL><p>\r\n</DL><p>\r\n")
        << c.title;
  }
}

TEST(BookmarkFile, FontColourTargetAndCharsetChangeNothing) {
  const std::string plain = BookmarksFor("中文 | https://例子.example/\n");
  TLinkPageSettings styled = Bookmarks();
  styled.target = ltBlank;
  styled.font = {"Courier New", 36, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 0x00FF8000};
  styled.charset = TPageCharset::kGb2312;
  styled.escape = false;
  EXPECT_EQ(BookmarksFor("中文 | https://例子.example/\n", nullptr, styled), plain);
  EXPECT_EQ(PageCharset(styled), TPageCharset::kUtf8);
  EXPECT_NE(plain.find("<A HREF=\"https://例子.example/\" ADD_DATE=\"1700000000\">中文</A>"), std::string::npos);
}

TEST(BookmarkFile, TheSettingsDateComesFirst) {
  TLinkPageSettings settings;
  settings.bookmarkDate = 42;
  EXPECT_EQ(BookmarkDate(settings), 42);
}

}  // namespace
