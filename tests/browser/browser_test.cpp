// Generated pages as a browser reads them: Debian's chromium, headless,
// prints the document it built from the page's bytes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "page_encoding.h"
#include "page_writer.h"
#include "run_process.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using testsupport::TempDir;

std::string RenderedDocument(const std::string& page, const TempDir& dir) {
  const testsupport::ProcessResult result = testsupport::RunProcess({
      "timeout", "120", "chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--user-data-dir=" + (dir / "profile").string(), "--dump-dom", "file://" + page,
  });
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

struct Link {
  std::string target;
  std::string href;
  std::string text;
  bool operator==(const Link&) const = default;
};

std::vector<Link> LinksIn(const std::string& document) {
  static const std::regex anchor(R"re(<a(?: target="([^"]*)")? href="([^"]*)"><font[^>]*>([^<]*)</font></a>)re");
  std::vector<Link> links;
  for (auto it = std::sregex_iterator(document.begin(), document.end(), anchor); it != std::sregex_iterator(); ++it) {
    links.push_back({(*it)[1], (*it)[2], (*it)[3]});
  }
  return links;
}

TEST(PageInBrowser, TitleLinksTargetsAndStylesAsTheBrowserReadsThem) {
  const std::string list =
      "http://example.com/网页\r\n"
      "mailto:someone@example.com\n"
      "ftp://ftp.example.com/pub/\n";
  const struct {
    const char* name;
    TLinkTarget target;
    TFontStyles styles;
    const char* targetAttribute;
    const char* styleTag;
  } cases[] = {
      {"DefaultPlain", ltDefault, {}, "", ""},
      {"BlankBoldItalic", ltBlank, {fsBold, fsItalic}, "_blank", "<b><i><font"},
      {"TopUnderlineStrikeOut", ltTop, {fsUnderline, fsStrikeOut}, "_top", "<u><strike><font"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    testsupport::WriteBytes(dir / "list.txt", list);
    TLinkPageSettings settings;
    settings.title = Utf8ToPageText("网页标题");
    settings.target = c.target;
    settings.font.styles = c.styles;
    TSourceLineReader reader;
    ASSERT_TRUE(reader.Open((dir / "list.txt").string()));
    const std::string page = (dir / "page.html").string();
    ASSERT_TRUE(WriteLinkPage(reader, page, settings).Written());

    const std::string document = RenderedDocument(page, dir);
    EXPECT_NE(document.find("<title>网页标题</title>"), std::string::npos) << c.name << "\n" << document;
    EXPECT_NE(document.find(c.styleTag), std::string::npos) << c.name;
    const std::string t = c.targetAttribute;
    const std::vector<Link> expected = {
        {t, "http://example.com/网页", " http://example.com/网页"},
        {t, "mailto:someone@example.com", " mailto:someone@example.com"},
        {t, "ftp://ftp.example.com/pub/", " ftp://ftp.example.com/pub/"},
        {t, "", " "},
    };
    const std::vector<Link> links = LinksIn(document);
    ASSERT_EQ(links.size(), expected.size()) << c.name << "\n" << document;
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_EQ(links[i].target, expected[i].target) << c.name << " link " << i;
      EXPECT_EQ(links[i].href, expected[i].href) << c.name << " link " << i;
      EXPECT_EQ(links[i].text, expected[i].text) << c.name << " link " << i;
    }
  }
}

}  // namespace
