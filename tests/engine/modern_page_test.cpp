#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_contrast.h"
#include "everyday_lists.h"
#include "modern_page.h"
#include "page_writer.h"
#include "test_files.h"
#include "write_page.h"

namespace {

using namespace linkpage;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

TLinkPageSettings Modern() {
  TLinkPageSettings settings;
  settings.kind = TPageKind::kModern;
  return settings;
}

std::string ModernPageFor(const std::string& source, const TLinkPageSettings& settings = Modern()) {
  TempDir dir;
  WriteBytes(dir / "list.txt", source);
  const TWriteOutcome outcome = WritePage((dir / "list.txt").string(), (dir / "page.html").string(), settings);
  EXPECT_TRUE(outcome.Written()) << outcome.Message();
  return ReadBytes(dir / "page.html");
}

// What the page's <main> holds after its heading, up to the filter or the end.
std::string ListsOf(const std::string& page) {
  const std::size_t from = page.find("</h1>\r\n") + 7;
  std::size_t to = page.find("<search", from);
  if (to == std::string::npos) to = page.find("</main>", from);
  return page.substr(from, to - from);
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ModernPage, BlankLinesEndAListAndWriteNothingAtEitherEnd) {
  const struct {
    const char* name;
    const char* source;
    const char* lists;
  } cases[] = {
      {"OneList", "a\r\nb\r\n", "<ul>\r\n<li><a href=\"a\">a</a></li>\r\n<li><a href=\"b\">b</a></li>\r\n</ul>\r\n"},
      {"BlankLinesAround", "\n\n \na\n\n\n", "<ul>\r\n<li><a href=\"a\">a</a></li>\r\n</ul>\r\n"},
      {"TwoGroups", "a\n\n\t\nb\nc",
       "<ul>\r\n<li><a href=\"a\">a</a></li>\r\n</ul>\r\n<ul>\r\n<li><a href=\"b\">b</a></li>\r\n"
       "<li><a href=\"c\">c</a></li>\r\n</ul>\r\n"},
      {"NothingButBlanks", "\n\n\n", ""},
      {"Empty", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ListsOf(ModernPageFor(c.source)), c.lists) << c.name;
}

TEST(ModernPage, EachTargetOpensItsLinksAndABlankTargetSaysSo) {
  const struct {
    TLinkTarget target;
    const char* anchor;
  } cases[] = {
      {ltDefault, "<li><a href=\"a\">"},
      {ltSelf, "<li><a target=\"_self\" href=\"a\">"},
      {ltBlank, "<li><a target=\"_blank\" rel=\"noopener\" href=\"a\">"},
      {ltParent, "<li><a target=\"_parent\" href=\"a\">"},
      {ltTop, "<li><a target=\"_top\" href=\"a\">"},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings = Modern();
    settings.target = c.target;
    settings.language = "en";
    const std::string page = ModernPageFor("a\n", settings);
    EXPECT_NE(page.find(c.anchor), std::string::npos) << c.anchor;
    EXPECT_EQ(page.find("</h1>\r\n<p>Links open in a new window.</p>\r\n") != std::string::npos,
              c.target == ltBlank)
        << c.anchor;
  }
}

TEST(ModernPage, AlwaysUtf8AndEscapedWhateverTheOldPagesSettings) {
  TLinkPageSettings settings = Modern();
  settings.charset = TPageCharset::kGb2312;
  settings.escape = false;
  settings.title = "A & <b>";
  // "中文" in GB2312, as an old list holds it, and a line to escape.
  const std::string page = ModernPageFor("http://example.com/\xD6\xD0\xCE\xC4\n?a=1&b=\"x\"<y>\n", settings);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<title>A &amp; &lt;b&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>A &amp; &lt;b&gt;</h1>"), std::string::npos);
  EXPECT_NE(page.find("href=\"http://example.com/中文\">http://example.com/中文</a>"), std::string::npos);
  EXPECT_NE(page.find("href=\"?a=1&amp;b=&quot;x&quot;&lt;y&gt;\">?a=1&amp;b=\"x\"&lt;y&gt;</a>"),
            std::string::npos);
}

TEST(ModernPage, LanguageGivesLangAndThePagesOwnWords) {
  const struct {
    const char* language;
    const char* untitled;
  } cases[] = {
      {"zh-CN", "链接"}, {"zh-TW", "連結"}, {"zh-Hant-HK", "連結"}, {"zh", "链接"}, {"en", "Links"}, {"de-DE", "Links"},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings = Modern();
    settings.language = c.language;
    settings.title = " ";
    const std::string page = ModernPageFor("a", settings);
    EXPECT_NE(page.find(std::string("<html lang=\"") + c.language + "\">"), std::string::npos) << c.language;
    EXPECT_NE(page.find(std::string("<title>") + c.untitled + "</title>"), std::string::npos) << c.language;
    EXPECT_NE(page.find(std::string("<h1>") + c.untitled + "</h1>"), std::string::npos) << c.language;
  }
}

TEST(ModernPage, SizeAboveTwelvePointsScalesTheReadersSize) {
  const struct {
    std::int32_t points;
    const char* rule;
  } cases[] = {
      {8, "ul{margin:0 0 1.5rem;padding-left:1.5rem}"},
      {12, "ul{margin:0 0 1.5rem;padding-left:1.5rem}"},
      {13, "ul{margin:0 0 1.5rem;padding-left:1.5rem;font-size:1.083rem}"},
      {18, "ul{margin:0 0 1.5rem;padding-left:1.5rem;font-size:1.5rem}"},
      {36, "ul{margin:0 0 1.5rem;padding-left:1.5rem;font-size:3rem}"},
  };
  for (const auto& c : cases) {
    TLinkPageSettings settings = Modern();
    settings.font.size = c.points;
    EXPECT_NE(ModernPageFor("a", settings).find(c.rule), std::string::npos) << c.points;
  }
}

TEST(ModernPage, FaceThenAGenericFamilyAndTheStyles) {
  TLinkPageSettings settings = Modern();
  settings.font = {R"(Courier "New" </style>)", 8, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, clWindowText};
  const std::string page = ModernPageFor("a", settings);
  EXPECT_NE(page.find(R"(font-family:"Courier \22 New\22  \3c /style\3e ",monospace})"), std::string::npos);
  EXPECT_NE(page.find(";font-weight:bold;font-style:italic}"), std::string::npos);
  EXPECT_NE(page.find("a{overflow-wrap:anywhere;text-decoration-line:underline line-through}"), std::string::npos);
  EXPECT_EQ(Count(page, "</style>"), 1U);
}

TEST(ModernPage, ChosenColourOnLightAndJustReadableOnDark) {
  const TColor colours[] = {0x000000, 0x00800000, 0x000000FF, 0x00008000, 0x00FF8000, 0x00FFFFFF, 0x00404040};
  for (const TColor colour : colours) {
    const TRgb chosen = RgbOfColor(colour);
    const TRgb dark = DarkSchemeColor(chosen);
    EXPECT_GE(ContrastRatio(dark, kDarkSchemeBackground), kTextContrast) << std::hex << colour;
    if (ContrastRatio(chosen, kDarkSchemeBackground) >= kTextContrast) {
      EXPECT_EQ(dark, chosen) << std::hex << colour;
    }
    TLinkPageSettings settings = Modern();
    settings.font.color = colour;
    const std::string page = ModernPageFor("a", settings);
    EXPECT_NE(page.find("a,a:visited{color:#" + HtmlColorHex(colour) + "}"), std::string::npos) << std::hex << colour;
    EXPECT_NE(page.find("a,a:visited{color:#" + HtmlColorHex(ColorOfRgb(dark)) + "}}"), std::string::npos)
        << std::hex << colour;
  }
  // Navy on the dark scheme: lightened, but no further than it must.
  const TRgb navy = DarkSchemeColor(RgbOfColor(0x00800000));
  EXPECT_LT(ContrastRatio(navy, kDarkSchemeBackground), kTextContrast + 0.1);
  // The system colour of the default leaves the browser's own.
  EXPECT_EQ(ModernPageFor("a").find("a:visited"), std::string::npos);
}

TEST(ModernPage, AFilterFromTwentyLinksOn) {
  const struct {
    std::size_t links;
    bool filter;
  } cases[] = {{19, false}, {20, true}, {200, true}};
  for (const auto& c : cases) {
    std::string source;
    for (std::size_t i = 0; i < c.links; ++i) source += "https://example.com/" + std::to_string(i) + (i % 7 == 6 ? "\n\n" : "\n");
    TLinkPageSettings settings = Modern();
    settings.language = "en";
    const std::string page = ModernPageFor(source, settings);
    EXPECT_EQ(Count(page, "<li>"), c.links);
    EXPECT_EQ(page.find("<search id=\"filter\" hidden><label for=\"filter-text\">Filter links</label>") !=
                  std::string::npos,
              c.filter)
        << c.links;
    const std::string count = std::to_string(c.links) + " / " + std::to_string(c.links) + "</output>";
    EXPECT_EQ(page.find(count) != std::string::npos, c.filter) << c.links;
    EXPECT_EQ(page.find("<script>") != std::string::npos, c.filter) << c.links;
  }
}

// Saved in any encoding, with any line ends, with or without a last line end:
// one and the same modern page, the blank line a group's end and no empty link.
TEST(ModernPage, EveryWayOfSavingAListGivesTheSamePage) {
  const std::vector<testsupport::SavedList> lists = testsupport::SavedEverydayLists();
  ASSERT_FALSE(lists.empty());
  const std::string first = ModernPageFor(lists.front().bytes);
  EXPECT_EQ(Count(first, "<li>"), testsupport::EverydayLines().size());
  EXPECT_EQ(Count(first, "<ul>"), 2U);
  EXPECT_EQ(first.find("href=\"\""), std::string::npos);
  for (const testsupport::SavedList& list : lists) {
    EXPECT_EQ(testsupport::FirstDifference(first, ModernPageFor(list.bytes)), "") << list.name;
  }
}

TEST(ModernPage, LinkTextFromTheLine) {
  const std::string page = ModernPageFor(
      "https://a.example/ | Title A\r\n"
      "[Markdown](https://b.example/?x=1&y=2)\r\n"
      "www.c.example\tC\r\n");
  EXPECT_EQ(ListsOf(page),
            "<ul>\r\n<li><a href=\"https://a.example/\">Title A</a></li>\r\n"
            "<li><a href=\"https://b.example/?x=1&amp;y=2\">Markdown</a></li>\r\n"
            "<li><a href=\"https://www.c.example\">C</a></li>\r\n</ul>\r\n");
}

}  // namespace
