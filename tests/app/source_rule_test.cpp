// Which chosen or dropped names are taken as a source list, and the output
// proposed for one.
#include <gtest/gtest.h>

#include "source_rule.h"

namespace {

TEST(SourceRule, AcceptsExactlyTxtAndTXT) {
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
      {"notes.Txt", false},
      {"notes.tXT", false},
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

}  // namespace
