#include <gtest/gtest.h>

#include "link_line.h"

namespace {

using linkpage::SplitLinkLine;
using linkpage::TLinkLine;

TEST(SplitLinkLine, AddressAndTextFromTheLine) {
  const struct {
    const char* name;
    const char* line;
    TLinkLine link;
  } cases[] = {
      {"PlainAddress", "https://a.example/", {"https://a.example/", "https://a.example/"}},
      {"SpacesAroundAreNoText", "  https://a.example/ \t", {"https://a.example/", "https://a.example/"}},
      {"Blank", " \t ", {"", ""}},
      {"AddressThenTitle", "https://a.example/ | A title", {"https://a.example/", "A title"}},
      {"BarInsideAnAddress", "https://a.example/x|y", {"https://a.example/x|y", "https://a.example/x|y"}},
      {"BarWithNoSpaces", "https://a.example/|Title", {"https://a.example/|Title", "https://a.example/|Title"}},
      {"BarInAddressThenTitle", "https://a.example/x|y | Title", {"https://a.example/x|y", "Title"}},
      {"TwoBarsTheLaterKept", "https://a.example/ | One | Two", {"https://a.example/", "One | Two"}},
      {"TitleFirst", "A title | https://a.example/", {"https://a.example/", "A title"}},
      {"TitleFirstWithBars", "One | Two | https://a.example/", {"https://a.example/", "One | Two"}},
      {"ChineseTitle", "https://a.example/ | 中文标题", {"https://a.example/", "中文标题"}},
      {"ChineseTitleFirst", "中文标题 | https://例子.example/", {"https://例子.example/", "中文标题"}},
      {"NeitherSideAnAddress", "one | two", {"one | two", "one | two"}},
      {"WwwNameIsAnAddress", "www.example.com | Example", {"www.example.com", "Example"}},
      {"SchemeNeedsMoreThanAColon", "note: | https://a.example/", {"https://a.example/", "note:"}},
      {"AddressWithASpaceIsNoAddress", "https://a.example/a b | T", {"https://a.example/a b | T", "https://a.example/a b | T"}},
      {"TabAddressFirst", "https://a.example/\tA title", {"https://a.example/", "A title"}},
      {"TabTitleFirst", "A title\thttps://a.example/", {"https://a.example/", "A title"}},
      {"TabAddressOnBothSides", "https://a.example/\thttps://b.example/",
       {"https://a.example/\thttps://b.example/", "https://a.example/\thttps://b.example/"}},
      {"TwoTabs", "A\tB\thttps://a.example/", {"A\tB\thttps://a.example/", "A\tB\thttps://a.example/"}},
      {"Markdown", "[Example](https://a.example/)", {"https://a.example/", "Example"}},
      {"MarkdownListItem", "- [Example](https://a.example/)", {"https://a.example/", "Example"}},
      {"MarkdownNumberedItem", "12. [Example](https://a.example/)", {"https://a.example/", "Example"}},
      {"MarkdownEscapedBracket", R"([a \] b \[c\]](https://a.example/))", {"https://a.example/", "a ] b [c]"}},
      {"MarkdownRelativeAddressLeftWhole", "[Notes](../notes/a.html)", {"../notes/a.html", "Notes"}},
      {"MarkdownWithATitle", R"([Ex](https://a.example/ "Title"))", {"https://a.example/", "Ex"}},
      {"MarkdownInAngleBrackets", "[Ex](<https://a.example/>)", {"https://a.example/", "Ex"}},
      {"MarkdownEmptyText", "[](https://a.example/)", {"https://a.example/", "https://a.example/"}},
      {"MarkdownBeforeBars", "[A | B](https://a.example/)", {"https://a.example/", "A | B"}},
      {"NotQuiteMarkdown", "[Ex] (https://a.example/)", {"[Ex] (https://a.example/)", "[Ex] (https://a.example/)"}},
      {"JavascriptWithATitle", "javascript:alert(1) | Run", {"javascript:alert(1)", "Run"}},
      {"MailWithATitle", "Write to us\tmailto:a@example.com", {"mailto:a@example.com", "Write to us"}},
      {"WindowsPath", "C:\\list\\a.txt | A file", {"C:\\list\\a.txt", "A file"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLinkLine(c.line).address, c.link.address) << c.name;
    EXPECT_EQ(SplitLinkLine(c.line).text, c.link.text) << c.name;
  }
}

TEST(SplitLinkLine, AbsoluteAddresses) {
  const struct {
    const char* text;
    bool absolute;
  } cases[] = {
      {"https://a.example/", true}, {"mailto:a@example.com", true}, {"a+b-c.d:x", true},
      {"WWW.example.com", true},    {"www.", false},                {"x:", false},
      {"1ab:x", false},             {"a b:x", false},               {"page.html", false},
      {":x", false},                {"中文:x", false},              {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(linkpage::IsAbsoluteAddress(c.text), c.absolute) << c.text;
}

TEST(SplitLinkLine, AWwwNameGoesToTheWeb) {
  EXPECT_EQ(linkpage::HrefOf("www.example.com/a"), "https://www.example.com/a");
  EXPECT_EQ(linkpage::HrefOf("http://www.example.com/"), "http://www.example.com/");
  EXPECT_EQ(linkpage::HrefOf("page.html"), "page.html");
}

}  // namespace
