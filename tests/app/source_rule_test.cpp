// Which chosen or dropped names are taken as a source list, and the output
// proposed for one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "source_rule.h"
#include "test_files.h"

namespace {

TEST(SourceRule, AcceptsTxtInAnyLetterCase) {
  struct TCase {
    const char* name;
    bool accepted;
  };
  const TCase cases[] = {
      {"links.txt", true},
      {"links.TXT", true},
      {"C:\\web\\links.txt", true},
      {"/home/me/links.txt", true},
      {"/home/me/链接.txt", true},
      {".txt", true},
      {"d:links.txt", true},
      {"folder.txt", true},  // a folder's name passes; generating finds no file later
      {"notes.Txt", true},
      {"notes.tXT", true},
      {"链接.Txt", true},
      {"links.list", false},
      {"links.txx", false},
      {"links", false},
      {"links.", false},
      {"links.tx", false},
      {"links.txt ", false},
      {"links.txt.bak", false},
      {"links.html", false},
      {"C:\\web.txt\\links", false},
      {"/web.txt/links", false},
      {"a.txt:stream", false},
      {"", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsSourceName(c.name), c.accepted) << '"' << c.name << '"';
}

TEST(SourceRule, ProposesTheSourceWithHtmlAppended) {
  EXPECT_EQ(ProposedOutputName("C:\\web\\links.txt"), "C:\\web\\links.txt.html");
  EXPECT_EQ(ProposedOutputName("/w/链接.TXT"), "/w/链接.TXT.html");
}

TEST(TypedName, TakesANameBetweenDoubleQuotesWithoutThem) {
  struct TCase {
    const char* typed;
    const char* taken;
  };
  const TCase cases[] = {
      {R"("C:\a b\list.txt")", R"(C:\a b\list.txt)"},
      {R"(  "/w/链接 甲/列表.txt" )", "/w/链接 甲/列表.txt"},
      {"\t\"x.html\"\t", "x.html"},
      {"/w/list.txt", "/w/list.txt"},
      {" /w/a name ", " /w/a name "},  // blanks are part of a name given without quotes
      {R"(/w/"quoted".txt)", R"(/w/"quoted".txt)"},
      {R"("half.txt)", R"("half.txt)"},
      {R"(")", R"(")"},
      {R"("")", ""},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(TypedName(c.typed), c.taken) << c.typed;
}

TEST(OutputBesideSource, ARelativePageGoesToTheListsFolder) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  // An absolute folder in this system's spelling ("/链接 甲", "C:\\链接 甲").
  const std::filesystem::path root = std::filesystem::current_path().root_path();
  const std::string folder = testsupport::Utf8(root / testsupport::PathFromUtf8("链接 甲"));
  const std::string list = folder + sep + "列表.txt";
  struct TCase {
    const char* what;
    std::string source;
    std::string output;
    std::string page;
  };
  const std::string elsewhere = testsupport::Utf8(root / testsupport::PathFromUtf8("别处") / testsupport::PathFromUtf8("页.html"));
  const TCase cases[] = {
      {"a bare name", list, "我的网页.html", folder + sep + "我的网页.html"},
      {"in a folder below", list, "sub" + sep + "p.html", folder + sep + "sub" + sep + "p.html"},
      {"an absolute name", list, elsewhere, elsewhere},
      {"a list named without a folder", "列表.txt", "p.html", "p.html"},
      {"no output", list, "", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(OutputBesideSource(c.source, c.output), c.page) << c.what;
}

}  // namespace
