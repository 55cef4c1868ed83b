// The modern page as its readers meet it: in Debian's chromium, driven over
// its DevTools protocol, at a desktop's width and a phone's, in the light
// scheme and the dark, checked by axe-core (injected from the copy that
// tests/browser/axe/package-lock.json pins) and by what a reader does: the
// links and their texts, the groups, no sideways scroll, the filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devtools_pipe.h"
#include "page_writer.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using browsertest::TDevToolsBrowser;
using nlohmann::json;
using testsupport::TempDir;

struct Mode {
  const char* name;
  int width;
  int height;
  bool phone;
  bool dark;
};

constexpr Mode kModes[] = {
    {"light", 1024, 768, false, false},
    {"dark", 1024, 768, false, true},
    {"phone", 360, 740, true, false},
    {"phone-dark", 360, 740, true, true},
};

struct Link {
  std::string href;
  std::string text;
};

struct TestPage {
  std::string name;
  std::string list;
  TLinkPageSettings settings;
  std::vector<Link> links;
  std::vector<int> groups;  // links in each list
};

const std::string kLongAddress =
    "https://docs.example.com/a/long/path/that/does/not/fit/on/a/phone/"
    "averyveryveryveryveryveryveryveryverylongwordwithoutanyplacetobreak/index.html?query=value&more=1";

std::vector<TestPage> TestPages() {
  const std::string list =
      "\n"
      "https://www.example.com/ | 例子 & 公司\n"
      "mailto:someone@example.com\n"
      "\n\n"
      "[文档](" + kLongAddress + ")\n"
      "标题在前\thttps://例子.example/路径?q=中文\n"
      "\n";
  const std::vector<Link> links = {
      {"https://www.example.com/", "例子 & 公司"},
      {"mailto:someone@example.com", "mailto:someone@example.com"},
      {kLongAddress, "文档"},
      {"https://例子.example/路径?q=中文", "标题在前"},
  };
  TLinkPageSettings plain;
  plain.kind = TPageKind::kModern;

  TLinkPageSettings styled = plain;
  styled.language = "en";
  styled.title = "My links & more";
  styled.target = ltBlank;
  styled.font = {"DejaVu Serif", 18, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 0x00800000};

  TLinkPageSettings many = plain;
  many.language = "zh-TW";
  many.title = "二百個連結";
  std::string manyList;
  std::vector<Link> manyLinks;
  for (int i = 1; i <= 200; ++i) {
    const std::string href = "https://example.com/item/" + std::to_string(i);
    manyList += href + " | Item " + std::to_string(i) + "\n" + (i % 50 == 0 ? "\n" : "");
    manyLinks.push_back({href, "Item " + std::to_string(i)});
  }
  return {
      {"plain", list, plain, links, {2, 2}},
      {"styled", list, styled, links, {2, 2}},
      {"many", manyList, many, manyLinks, {50, 50, 50, 50}},
  };
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Base64Decoded(const std::string& text) {
  std::string out;
  unsigned value = 0;
  int bits = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= 'A' && c <= 'Z') digit = c - 'A';
    if (c >= 'a' && c <= 'z') digit = c - 'a' + 26;
    if (c >= '0' && c <= '9') digit = c - '0' + 52;
    if (c == '+') digit = 62;
    if (c == '/') digit = 63;
    if (digit < 0) continue;
    value = (value << 6) | static_cast<unsigned>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFFU);
    }
  }
  return out;
}

class ModernPageInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    axe_ = ReadFile(AXE_SCRIPT);
    ASSERT_FALSE(axe_.empty()) << AXE_SCRIPT << " is missing: scripts/setup.sh test installs it";
    browser_ = std::make_unique<TDevToolsBrowser>(dir_ / "profile");
    ASSERT_TRUE(browser_->Ok()) << browser_->Failure();
  }

  std::string Write(const TestPage& page) {
    testsupport::WriteBytes(dir_ / (page.name + ".txt"), page.list);
    TSourceLineReader reader;
    EXPECT_TRUE(reader.Open((dir_ / (page.name + ".txt")).string()));
    const std::string path = (dir_ / (page.name + ".html")).string();
    const TWriteOutcome outcome = WriteLinkPage(reader, path, page.settings);
    EXPECT_TRUE(outcome.Written()) << outcome.Message();
    return "file://" + path;
  }

  void Emulate(const Mode& mode) {
    ASSERT_FALSE(browser_
                     ->Call("Emulation.setDeviceMetricsOverride", {{"width", mode.width},
                                                                   {"height", mode.height},
                                                                   {"deviceScaleFactor", 1},
                                                                   {"mobile", mode.phone}})
                     .is_null())
        << browser_->Failure();
    const json features = json::array({{{"name", "prefers-color-scheme"}, {"value", mode.dark ? "dark" : "light"}}});
    ASSERT_FALSE(browser_->Call("Emulation.setEmulatedMedia", {{"features", features}}).is_null())
        << browser_->Failure();
  }

  json Evaluate(const std::string& expression) {
    json value = browser_->Evaluate(expression);
    EXPECT_FALSE(value.is_null()) << browser_->Failure() << "\n" << expression;
    return value;
  }

  void Screenshot(const std::string& name) {
    const json shot = browser_->Call("Page.captureScreenshot", {{"format", "png"}});
    ASSERT_TRUE(shot.is_object() && shot.contains("data")) << browser_->Failure();
    std::filesystem::create_directories(SCREENSHOT_DIR);
    std::ofstream(std::string(SCREENSHOT_DIR) + "/" + name + ".png", std::ios::binary)
        << Base64Decoded(shot["data"].get<std::string>());
  }

  TempDir dir_;
  std::string axe_;
  std::unique_ptr<TDevToolsBrowser> browser_;
};

// axe's WCAG 2.2 A and AA rules and its best practices.
constexpr const char* kAxeRun = R"js(
axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a',
                                                  'wcag22aa', 'best-practice']}})
  .then(function (r) {
    return r.violations.map(function (v) {
      return v.id + ' (' + v.impact + '): ' + v.nodes.map(function (n) {
        return n.target.join(' ') + ': ' + n.failureSummary;
      }).join('; ');
    });
  }))js";

constexpr const char* kLinksAndGroups = R"js(
({links: Array.from(document.querySelectorAll('main a')).map(function (a) {
   return [a.getAttribute('href'), a.textContent];
 }),
 groups: Array.from(document.querySelectorAll('main ul')).map(function (ul) { return ul.children.length; }),
 sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
 main: !!document.querySelector('main h1')}))js";

TEST_F(ModernPageInBrowser, NoAxeViolationAndEveryLinkInEveryMode) {
  for (const TestPage& page : TestPages()) {
    const std::string url = Write(page);
    for (const Mode& mode : kModes) {
      SCOPED_TRACE(page.name + " in " + mode.name);
      Emulate(mode);
      ASSERT_TRUE(browser_->Navigate(url)) << browser_->Failure();
      ASSERT_FALSE(Evaluate(axe_ + "\n;typeof axe").is_null());
      const json violations = Evaluate(kAxeRun);
      ASSERT_TRUE(violations.is_array());
      for (const json& violation : violations) ADD_FAILURE() << violation.get<std::string>();

      const json read = Evaluate(kLinksAndGroups);
      ASSERT_TRUE(read.is_object());
      ASSERT_EQ(read["links"].size(), page.links.size());
      for (std::size_t i = 0; i < page.links.size(); ++i) {
        EXPECT_EQ(read["links"][i][0], page.links[i].href) << "link " << i;
        EXPECT_EQ(read["links"][i][1], page.links[i].text) << "link " << i;
      }
      EXPECT_EQ(read["groups"].get<std::vector<int>>(), page.groups);
      EXPECT_FALSE(read["sideways"].get<bool>()) << "the page scrolls sideways";
      EXPECT_TRUE(read["main"].get<bool>());
      if (page.name != "many" || mode.phone) Screenshot(page.name + "-" + mode.name);
    }
  }
}

// axe itself, on the page of old: it finds there what the modern page
// mends, so a run that finds nothing on the modern page has looked.
TEST_F(ModernPageInBrowser, AxeFindsWhatThePageOfOldLacks) {
  TestPage page = TestPages()[0];
  page.name = "classic";
  page.settings.kind = TPageKind::kClassic;
  const std::string url = Write(page);
  Emulate(kModes[2]);
  ASSERT_TRUE(browser_->Navigate(url)) << browser_->Failure();
  ASSERT_FALSE(Evaluate(axe_ + "\n;typeof axe").is_null());
  const json violations = Evaluate(kAxeRun);
  ASSERT_TRUE(violations.is_array());
  std::vector<std::string> rules;
  for (const json& violation : violations) {
    const std::string text = violation.get<std::string>();
    rules.push_back(text.substr(0, text.find(' ')));
  }
  for (const char* rule : {"html-has-lang", "link-name", "landmark-one-main", "page-has-heading-one"}) {
    EXPECT_NE(std::find(rules.begin(), rules.end(), rule), rules.end()) << rule << " in " << violations.dump();
  }
  Screenshot("classic-phone");
}

// What the reader sees of the filter: shown by the page's script above the
// lists, filtering as the reader types; without script, not there at all,
// and the whole list stays.
constexpr const char* kFilterState = R"js(
(function () {
  var search = document.querySelector('search'), lists = document.querySelectorAll('main ul');
  return {
    shown: getComputedStyle(search).display !== 'none',
    beforeLists: search.nextElementSibling === lists[0],
    links: Array.from(document.querySelectorAll('main li')).filter(function (li) {
      return li.offsetParent !== null;
    }).map(function (li) { return li.textContent; }),
    lists: Array.from(lists).filter(function (ul) { return ul.offsetParent !== null; }).length,
    count: document.getElementById('filter-count').textContent,
    label: document.getElementById('filter-text').labels[0].textContent
  };
})())js";

TEST_F(ModernPageInBrowser, TheFilterHiddenWithoutScriptAndFilteringWithIt) {
  const TestPage page = TestPages()[2];
  const std::string url = Write(page);
  for (const Mode& mode : {kModes[0], kModes[2]}) {
    SCOPED_TRACE(mode.name);
    Emulate(mode);

    ASSERT_FALSE(browser_->Call("Emulation.setScriptExecutionDisabled", {{"value", true}}).is_null());
    ASSERT_TRUE(browser_->Navigate(url)) << browser_->Failure();
    json state = Evaluate(kFilterState);
    ASSERT_TRUE(state.is_object());
    EXPECT_FALSE(state["shown"].get<bool>());
    EXPECT_FALSE(state["beforeLists"].get<bool>());
    EXPECT_EQ(state["links"].size(), 200U);
    EXPECT_EQ(state["lists"], 4);

    ASSERT_FALSE(browser_->Call("Emulation.setScriptExecutionDisabled", {{"value", false}}).is_null());
    ASSERT_TRUE(browser_->Navigate(url)) << browser_->Failure();
    state = Evaluate(kFilterState);
    ASSERT_TRUE(state.is_object());
    EXPECT_TRUE(state["shown"].get<bool>());
    EXPECT_TRUE(state["beforeLists"].get<bool>());
    EXPECT_EQ(state["links"].size(), 200U);
    EXPECT_EQ(state["count"], "200 / 200");
    EXPECT_EQ(state["label"], "篩選連結");

    const struct {
      const char* typed;
      std::vector<std::string> links;
      int lists;
    } cases[] = {
        // The text, any case: Item 17 in the first list, 170 to 179 in the last.
        {"iTEM 17",
         {"Item 17", "Item 170", "Item 171", "Item 172", "Item 173", "Item 174", "Item 175", "Item 176", "Item 177",
          "Item 178", "Item 179"},
         2},
        // The address.
        {"/ITEM/199", {"Item 199"}, 1},
        {"nothing like it", {}, 0},
    };
    for (const auto& c : cases) {
      ASSERT_FALSE(Evaluate("var f = document.getElementById('filter-text'); f.value = ''; f.focus(); true").is_null());
      ASSERT_FALSE(browser_->Call("Input.insertText", {{"text", c.typed}}).is_null()) << browser_->Failure();
      state = Evaluate(kFilterState);
      ASSERT_TRUE(state.is_object());
      EXPECT_EQ(state["links"].get<std::vector<std::string>>(), c.links) << c.typed;
      EXPECT_EQ(state["lists"], c.lists) << c.typed;
      EXPECT_EQ(state["count"], std::to_string(c.links.size()) + " / 200") << c.typed;
      if (std::string(c.typed) == "iTEM 17") Screenshot(std::string("filtered-") + mode.name);
    }
  }
}

}  // namespace
