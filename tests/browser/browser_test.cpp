// Generated pages as a browser reads them: Debian's chromium, headless,
// prints the document it built from the page's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "everyday_lists.h"
#include "page_encoding.h"
#include "page_writer.h"
#include "run_process.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using testsupport::TempDir;

// `extra` are more of chromium's options.
std::string RenderedDocument(const std::string& page, const TempDir& dir,
                             const std::vector<std::string>& extra = {}) {
  // A browser that hangs is ended by timeout after 120 seconds with a non-zero status, which the
  // exit code check reports. The profile lies in the test's own folder, so no run meets the state
  // or the lock of another test's browser.
  std::vector<std::string> command = {
      "timeout", "120", "chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--user-data-dir=" + (dir / "profile").string(),
  };
  command.insert(command.end(), extra.begin(), extra.end());
  // The address comes last, after the caller's options. --dump-dom prints the document as chromium
  // serialises it from its tree, not the bytes of the file, so what the parser repaired or dropped
  // shows in the result.
  command.insert(command.end(), {"--dump-dom", "file://" + page});
  const testsupport::ProcessResult result = testsupport::RunProcess(command);
  // A failure is recorded without stopping, and whatever was printed is still returned for the
  // caller to examine.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

// The values stand as the serialised document spells them: character references are not decoded
// and addresses not resolved. An anchor without a target attribute leaves target empty.
struct Link {
  std::string target;
  std::string href;
  std::string text;
  bool operator==(const Link&) const = default;
};

// The pattern relies on the browser's serialising, with tag names in lower case and values in
// double quotes. An anchor counts only if a font element lies directly inside it and holds nothing
// but text; any other is passed over, which the caller notices by the number of links.
std::vector<Link> LinksIn(const std::string& document) {
  static const std::regex anchor(R"re(<a(?: target="([^"]*)")? href="([^"]*)"><font[^>]*>([^<]*)</font></a>)re");
  std::vector<Link> links;
  for (auto it = std::sregex_iterator(document.begin(), document.end(), anchor); it != std::sregex_iterator(); ++it) {
    links.push_back({(*it)[1], (*it)[2], (*it)[3]});
  }
  return links;
}

// The page is written through the library here, not by running the program, so each case can set
// the target and styles directly.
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
  // Each case has a folder of its own, so neither its page nor the browser's profile carries over
  // to the next.
  for (const auto& c : cases) {
    TempDir dir;
    testsupport::WriteBytes(dir / "list.txt", list);
    TLinkPageSettings settings;
    settings.title = "网页标题";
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
    // Each text begins with the space the page puts before a line. The list has three lines but
    // ends in a line end, so a fourth link is expected, with that space alone as its text.
    const std::vector<Link> expected = {
        {t, "http://example.com/网页", " http://example.com/网页"},
        {t, "mailto:someone@example.com", " mailto:someone@example.com"},
        {t, "ftp://ftp.example.com/pub/", " ftp://ftp.example.com/pub/"},
        {t, "", " "},
    };
    const std::vector<Link> links = LinksIn(document);
    // The loop below indexes both vectors by the same number, so a difference in length has to
    // stop the test here.
    ASSERT_EQ(links.size(), expected.size()) << c.name << "\n" << document;
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_EQ(links[i].target, expected[i].target) << c.name << " link " << i;
      EXPECT_EQ(links[i].href, expected[i].href) << c.name << " link " << i;
      EXPECT_EQ(links[i].text, expected[i].text) << c.name << " link " << i;
    }
  }
}

// Works byte by byte, so a character of several bytes comes together again: %E7%BD%91 gives the
// three bytes of 网. A percent sign with fewer than two characters after it is copied as it is. Two
// characters that don't begin a hexadecimal number would make std::stoi throw, which
// encodeURIComponent's output never causes.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// What scripts in the browser read back from `page`: its title, each link's
// address and text, and the page font's face, one per line. A page beside it
// loads it in a frame and writes them out, percent-encoded, for the dump.
std::vector<std::string> ReadBackThroughTheDom(const std::string& page, const TempDir& dir) {
  // getAttribute gives the address as written, after character references are decoded but before
  // it is resolved. encodeURIComponent leaves no space, "<" or "&" in a value, so a space can
  // separate the values and the dump shows them unescaped.
  testsupport::WriteBytes(dir / "reader.html", R"(<!doctype html><meta charset="utf-8"><body>
<iframe id="page" src="page.html"></iframe>
<script>
document.getElementById('page').onload = function () {
  var d = this.contentDocument, out = [d.title];
  d.querySelectorAll('a').forEach(function (a) { out.push(a.getAttribute('href'), a.textContent); });
  out.push(d.querySelector('font[face]').getAttribute('face'));
  var pre = document.createElement('pre');
  pre.id = 'read';
  pre.textContent = out.map(encodeURIComponent).join(' ');
  document.body.appendChild(pre);
};
</script>)");
  // The frame's address is fixed in the script above, so the page must have exactly this name and
  // folder.
  EXPECT_EQ(page, (dir / "page.html").string());
  // Chromium treats file pages as foreign to each other, and without the first option the script
  // could not reach into the frame. The second gives the page virtual time to load the frame and
  // run its handler before the dump.
  const std::string document = RenderedDocument((dir / "reader.html").string(), dir,
                                                {"--allow-file-access-from-files", "--virtual-time-budget=10000"});
  // The element exists only once the handler has run to its end. Without it the empty result makes
  // the caller's count check fail too.
  const std::size_t from = document.find("<pre id=\"read\">");
  if (from == std::string::npos) {
    ADD_FAILURE() << "nothing read back:\n" << document;
    return {};
  }
  const std::size_t begin = from + std::string_view("<pre id=\"read\">").size();
  const std::string read = document.substr(begin, document.find("</pre>", begin) - begin);
  std::vector<std::string> values;
  // The bound includes read.size() so that an empty value after a final space is kept: "a " gives
  // "a" and an empty string.
  for (std::size_t at = 0; at <= read.size();) {
    const std::size_t space = std::min(read.find(' ', at), read.size());
    values.push_back(PercentDecoded(std::string_view(read).substr(at, space - at)));
    at = space + 1;
  }
  return values;
}

TEST(PageInBrowser, EscapedUtf8PagesReadBackAsTheListSaysThem) {
  TempDir dir;
  const std::string lines[] = {
      R"(https://example.com/?a=1&b="x"<y>)",
      "http://例子.example/中文?q=<&>",
      "mailto:a&b@example.com",
  };
  // The second line is given in GB2312, as an old list holds it.
  testsupport::WriteBytes(dir / "list.txt", lines[0] + "\n" + Utf8ToPageText(lines[1], TPageCharset::kGb2312) + "\r\n" + lines[2]);
  // Title and face hold quotes, ampersands and tags, so a missing or doubled escape in either
  // would change what the browser reads back.
  const std::string title = R"(标题 & <b>"引号"</b>)";
  const std::string face = R"(Odd "face" <name> & co)";
  const std::string page = (dir / "page.html").string();
  const testsupport::ProcessResult written = testsupport::RunProcess(
      {LINKPAGE_PROGRAM, "--escape", "--charset", "utf-8", "--title", title, "--face", face,
       (dir / "list.txt").string(), "-o", page});
  ASSERT_EQ(written.exitCode, 0) << written.err;

  // In the script's order: title, address and text of each link, face. The list has no final line
  // end, so there are three links and eight values.
  const std::vector<std::string> expected = {
      title, lines[0], " " + lines[0], lines[1], " " + lines[1], lines[2], " " + lines[2], face,
  };
  const std::vector<std::string> read = ReadBackThroughTheDom(page, dir);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], expected[i]) << "value " << i;
}

// Every byte is encoded, even plain letters ("a" becomes %61), so no quote or backslash of a line
// can end the script's string literal. The cast matters: a negative char would be widened to eight
// hexadecimal digits and cut off in the buffer.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
    out += hex;
  }
  return out;
}

// Empty parts are kept, also at the end, since the caller finds values by position; an empty text
// gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(separator, at), text.size());
    parts.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// Every way of saving the everyday list, on a gb2312 page and on a UTF-8
// page: each non-blank line is one link that goes where an anchor holding
// exactly that line goes in the same page, and shows the line.
TEST(PageInBrowser, EverySavedListReadsBackAsItsLines) {
  TempDir dir;
  const std::vector<std::string> lines = testsupport::EverydayLines();
  struct Page {
    std::string name;
    bool finalLineEnd;
  };
  // The order of this vector ties everything together: the script numbers its frames by it, and
  // the records come back in it.
  std::vector<Page> pages;
  for (const auto& list : testsupport::SavedEverydayLists()) {
    testsupport::WriteBytes(dir / (list.name + ".txt"), list.bytes);
    for (const auto& charset : testsupport::EverydayPages()) {
      const std::string page = list.name + "-" + charset.charsetOption + ".html";
      const testsupport::ProcessResult written = testsupport::RunProcess(
          {LINKPAGE_PROGRAM, "--charset", charset.charsetOption, (dir / (list.name + ".txt")).string(), "-o",
           (dir / page).string()});
      ASSERT_EQ(written.exitCode, 0) << written.err;
      pages.push_back({page, list.finalLineEnd});
    }
  }

  // One browser for all the pages: a frame each. For each page a line of
  // values: its title, its links' resolved addresses and texts, and what
  // each line of the list resolves to as the address of an anchor there.
  std::string script = "var lines = [";
  for (const std::string& line : lines) script += "decodeURIComponent('" + PercentEncoded(line) + "'),";
  script += "];\nvar pages = [";
  for (const Page& page : pages) script += "'" + page.name + "',";
  // Frames may finish in any order, so each stores its record under its own index, and the last to
  // load writes them all. The comparison anchors are made in the frame's document because a
  // browser encodes an address's query in the charset of the page it stands on.
  script += R"js(];
var out = [], loaded = 0;
pages.forEach(function (name, i) {
  var frame = document.createElement('iframe');
  frame.onload = function () {
    var d = frame.contentDocument, links = d.querySelectorAll('a'), r = [d.title, String(links.length)];
    links.forEach(function (a) { r.push(a.href, a.textContent); });
    lines.forEach(function (line) {
      var a = d.createElement('a');
      a.setAttribute('href', line);
      r.push(a.href);
    });
    out[i] = r.map(encodeURIComponent).join(' ');
    if (++loaded == pages.length) {
      var pre = document.createElement('pre');
      pre.id = 'read';
      pre.textContent = out.join('\n');
      document.body.appendChild(pre);
    }
  };
  frame.src = name;
  document.body.appendChild(frame);
});
)js";
  testsupport::WriteBytes(dir / "reader.html",
                          "<!doctype html><meta charset=\"utf-8\"><body><script>" + script + "</script>");
  const std::string document = RenderedDocument((dir / "reader.html").string(), dir,
                                                {"--allow-file-access-from-files", "--virtual-time-budget=30000"});
  const std::size_t from = document.find("<pre id=\"read\">");
  ASSERT_NE(from, std::string::npos) << "nothing read back:\n" << document;
  const std::size_t begin = from + std::string_view("<pre id=\"read\">").size();
  const std::vector<std::string> records = Split(document.substr(begin, document.find("</pre>", begin) - begin), '\n');
  // The first record belongs to the first page and so on, so the counts must agree before any is
  // read.
  ASSERT_EQ(records.size(), pages.size());

  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string& name = pages[p].name;
    std::vector<std::string> values;
    // Split first, then decode: a decoded value may itself contain spaces, as each link's text
    // does.
    for (const std::string& value : Split(records[p], ' ')) values.push_back(PercentDecoded(value));
    ASSERT_GE(values.size(), 2U) << name;
    EXPECT_EQ(values[0], "网页标题") << name << ": the title is the page's own, no script ran";
    // The count tells where the links end. With 3 links and 2 lines there are 10 values: title and
    // count at 0 and 1, address and text pairs from 2 to 7, the lines' resolved addresses at 8 and
    // 9.
    const std::size_t linkCount = std::stoul(values[1]);
    ASSERT_EQ(values.size(), 2 + 2 * linkCount + lines.size()) << name;
    // The list's blank line, and the read at the end of a list with a final
    // line end, give empty links; every other link is a line.
    EXPECT_EQ(linkCount, lines.size() + 1 + (pages[p].finalLineEnd ? 1 : 0)) << name;
    // Counts only the links that show a line, so it falls behind k after each empty one.
    std::size_t line = 0;
    for (std::size_t k = 0; k < linkCount; ++k) {
      const std::string& href = values[2 + 2 * k];
      const std::string& text = values[3 + 2 * k];
      if (text == " ") continue;
      ASSERT_LT(line, lines.size()) << name << ": more links than lines";
      EXPECT_EQ(text, " " + lines[line]) << name << ", line " << line;
      // Both addresses were resolved by the same browser in the same page, so the test needs no
      // rules of its own for how an address is normalised.
      EXPECT_EQ(href, values[2 + 2 * linkCount + line]) << name << ", line " << line << ": " << lines[line];
      ++line;
    }
    // Catches lines missing at the end, which the checks inside the loop would not notice.
    EXPECT_EQ(line, lines.size()) << name;
  }
}

}  // namespace
