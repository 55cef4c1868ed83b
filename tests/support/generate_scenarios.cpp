#include "generate_scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "engine_page.h"
#include "languages.h"
#include "golden_pages.h"
#include "native_file.h"
#include "page_writer.h"
#include "page_encoding.h"
#include "platform_files.h"
#include "shell_open.h"
#include "system_reason.h"
#include "test_files.h"
#include "unwritable_page.h"
#include "words.h"

namespace testsupport {
namespace {

using Events = std::vector<std::string>;

struct TScenario {
  const char* name;
  // The fields as typed; "LIST" stands for the list, "DIR" for the folder.
  std::string source;
  std::string output;
  std::vector<std::optional<std::string>> dialogAnswers;
  std::error_code openRefusal;
  // What the window does, with "LIST", "DIR" and "PAGE" (the output name as
  // it stands at the end) put in; "WARNING" for the row's warning, a
  // sentence of the catalogue naming a file and the reason in words.
  Events events;
  // The source and output fields afterwards, where the row says.
  std::optional<std::pair<std::string, std::string>> fieldsAfter = std::nullopt;
};

// The search goes on behind the value just put in, so a path that contains its own placeholder
// cannot loop for ever. "open PAGE" becomes "open " and the full name of the page.
std::string Replaced(std::string text, const std::string& list, const std::string& dir, const std::string& page) {
  for (const auto& [word, value] : {std::pair<std::string, std::string>{"LIST", list}, {"DIR", dir}, {"PAGE", page}}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size())) {
      text.replace(at, word.size(), value);
    }
  }
  return text;
}

std::string Join(const std::filesystem::path& dir, const char* name) { return Utf8(dir / PathFromUtf8(name)); }

// The page the window writes with the default settings and the default
// title of the language in use: the golden page, its title the language's.
std::string DefaultPage() {
  std::string page = ReadBytes(DataPath("default-ab.html"));
  // The golden file holds GB2312 bytes, so both titles are encoded before the search. The tag in
  // front ties the match to the title, leaving the same words elsewhere alone. In Simplified
  // Chinese both strings are equal and the page stays as it is.
  const std::string was = "<title>" + linkpage::Utf8ToPageText(Word(TWord::kDefaultTitle, TLanguage::kSimplifiedChinese),
                                                                linkpage::TPageCharset::kGb2312);
  const std::string now =
      "<title>" + linkpage::Utf8ToPageText(Word(TWord::kDefaultTitle), linkpage::TPageCharset::kGb2312);
  const std::size_t at = page.find(was);
  // Reported here, so that a golden page that no longer fits is not mistaken for a fault of the
  // window.
  if (at == std::string::npos) {
    ADD_FAILURE() << "the golden page has no default title";
    return page;
  }
  return page.replace(at, was.size(), now);
}

void RunScenarios(const TWindowMaker& makeWindow) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const auto warn = [](TWord sentence, const char* file, std::error_code reason) {
    return std::tuple{std::optional(sentence), std::string(file), reason};
  };
  const std::tuple<std::optional<TWord>, std::string, std::error_code> none;
  struct TRow {
    TScenario scenario;
    std::tuple<std::optional<TWord>, std::string, std::error_code> warning;
  };
  const TRow rows[] = {
      {{"typed: written and opened", "LIST", "DIR" + sep + "页 1.html", {}, {}, {"open PAGE"}}, none},
      {{"an existing page is replaced", "LIST", "DIR" + sep + "old.html", {}, {}, {"open PAGE"}}, none},
      {{"no source: the source dialog, nothing else", "", "DIR" + sep + "x.html", {std::nullopt}, {},
        {"source dialog"}}, none},
      {{"a missing source: the same", "DIR" + sep + "missing.txt", "DIR" + sep + "x.html", {std::nullopt}, {},
        {"source dialog"}}, none},
      {{"a folder as source: the same", "DIR", "DIR" + sep + "x.html", {std::nullopt}, {}, {"source dialog"}}, none},
      {{"a source picked then is not written yet", "", "DIR" + sep + "x.html", {"LIST"}, {}, {"source dialog"}}, none},
      {{"a .Txt list from the dialog is taken", "", "DIR" + sep + "x.html", {"DIR" + sep + "链接.Txt"}, {},
        {"source dialog"}, std::pair{"DIR" + sep + "链接.Txt", "DIR" + sep + "链接.Txt.html"}}, none},
      {{"a relative output: in the list's folder", "LIST", "页 2.html", {}, {}, {"open DIR" + sep + "页 2.html"},
        std::pair{"LIST", "DIR" + sep + "页 2.html"}}, none},
      {{"quoted names, as Explorer copies them: taken without the quotes", "\"LIST\"",
        " \"DIR" + sep + "页 3.html\"", {}, {}, {"open DIR" + sep + "页 3.html"},
        std::pair{"LIST", "DIR" + sep + "页 3.html"}}, none},
      {{"a quoted relative output: in the list's folder", "LIST", "\"页 4.html\"", {}, {},
        {"open DIR" + sep + "页 4.html"}}, none},
      {{"no output: the dialog's name", "LIST", "", {"DIR" + sep + "chosen"}, {}, {"output dialog", "open PAGE"}},
       none},
      {{"no output, the dialog cancelled: nothing", "LIST", "", {std::nullopt}, {}, {"output dialog"}}, none},
      {{"an output in no folder", "LIST", "DIR" + sep + "无" + sep + "out.html", {}, {}, {"WARNING"}},
       warn(TWord::kPageWriteFailure, "PAGE", MissingFolderReason())},
      {{"a folder as output", "LIST", "DIR", {}, {}, {"WARNING"}},
       warn(TWord::kPageWriteFailure, "DIR", std::make_error_code(std::errc::is_a_directory))},
      {{"the list as output", "LIST", "LIST", {}, {}, {"WARNING"}},
       warn(TWord::kPageWriteFailure, "LIST", linkpage::TFileError::kOutputIsSource)},
      {{"written, but the desktop will not open it", "LIST", "DIR" + sep + "plain", {},
        shell::TOpenError::kNoAssociation, {"open PAGE", "WARNING"}},
       warn(TWord::kPageOpenFailure, "PAGE", shell::TOpenError::kNoAssociation)},
  };
  for (const TRow& row : rows) {
    const TScenario& s = row.scenario;
    const auto& [warning, warned, reason] = row.warning;
    SCOPED_TRACE(s.name);
    TempDir root;
    // A Chinese folder name with a space: names must reach the files whole.
    const std::filesystem::path folder = root.path() / PathFromUtf8("链接 甲");
    std::filesystem::create_directory(folder);
    const std::string dir = Utf8(folder);
    const std::string list = Join(folder, "列表.txt");
    WriteBytes(PathFromUtf8(list), "a\nb\n");
    WriteBytes(folder / "old.html", std::string(10000, 'x'));

    std::unique_ptr<TWindowDriver> window = makeWindow();
    window->TypeSource(Replaced(s.source, list, dir, ""));
    window->TypeOutput(Replaced(s.output, list, dir, ""));
    for (const auto& answer : s.dialogAnswers) {
      window->AnswerFileDialog(answer ? std::optional(Replaced(*answer, list, dir, "")) : std::nullopt);
    }
    window->AnswerOpens(s.openRefusal);
    window->PressGenerate();

    const std::string page = window->OutputText();
    Events expected;
    for (const std::string& event : s.events) {
      expected.push_back(event == "WARNING" ? "warning: " + Filled(Word(*warning), {Replaced(warned, list, dir, page),
                                                                                   ReasonWords(reason)})
                                            : Replaced(event, list, dir, page));
    }
    EXPECT_EQ(window->Events(), expected);
    if (s.fieldsAfter) {
      EXPECT_EQ(window->SourceText(), Replaced(s.fieldsAfter->first, list, dir, page));
      EXPECT_EQ(page, Replaced(s.fieldsAfter->second, list, dir, page));
    }
    EXPECT_EQ(ReadBytes(PathFromUtf8(list)), "a\nb\n") << "the list is never changed";
    // Every page opened is the default page of the list, written whole.
    if (std::ranges::any_of(s.events, [](const std::string& event) { return event.starts_with("open "); })) {
      EXPECT_EQ(FirstDifference(DefaultPage(), ReadBytes(PathFromUtf8(page))), "");
    } else if (page != dir && page != list && !page.empty()) {
      EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(page))) << page;
    }
    EXPECT_EQ(ReadBytes(folder / "old.html").size() == 10000, s.output.find("old.html") == std::string::npos);
  }
}

// The modern page the window writes with its default settings, in the
// language in use: the golden page that linkpage --page modern --lang zh-CN
// writes, with the title and the language of the language in use.
std::string DefaultModernPage() {
  std::string page = ReadBytes(DataPath("modern.html"));
  const std::pair<std::string, std::string> changes[] = {
      {"<html lang=\"zh-CN\">", "<html lang=\"" + std::string(LanguageTag(LanguageInUse())) + "\">"},
      {"<title>网页标题</title>", "<title>" + std::string(Word(TWord::kDefaultTitle)) + "</title>"},
      {"<h1>网页标题</h1>", "<h1>" + std::string(Word(TWord::kDefaultTitle)) + "</h1>"},
  };
  for (const auto& [was, now] : changes) {
    const std::size_t at = page.find(was);
    if (at == std::string::npos) {
      ADD_FAILURE() << "the golden modern page has no " << was;
      continue;
    }
    page.replace(at, was.size(), now);
  }
  return page;
}

// 新式 chosen under 网页样式: the page is the one linkpage --page modern
// writes with the same settings. Choosing 经典 again gives the page of old.
void RunPageKindScenario(const TWindowMaker& makeWindow) {
  SCOPED_TRACE("新式 chosen: the modern page, as linkpage --page modern writes it");
  TempDir folder;
  const std::string list = Utf8(folder.path() / PathFromUtf8("列表.txt"));
  WriteBytes(PathFromUtf8(list), ReadBytes(DataPath("modern.txt")));
  const std::string page = Utf8(folder.path() / PathFromUtf8("新式.html"));

  std::unique_ptr<TWindowDriver> window = makeWindow();
  window->TypeSource(list);
  window->TypeOutput(page);
  window->AnswerOpens({});
  window->ChoosePageKind(linkpage::TPageKind::kModern);
  window->PressGenerate();
  EXPECT_EQ(window->Events(), Events{"open " + page});
  EXPECT_EQ(FirstDifference(DefaultModernPage(), ReadBytes(PathFromUtf8(page))), "");

  WriteBytes(PathFromUtf8(list), "a\nb\n");
  window->ChoosePageKind(linkpage::TPageKind::kClassic);
  window->PressGenerate();
  EXPECT_EQ(window->Events(), (Events{"open " + page, "open " + page}));
  EXPECT_EQ(FirstDifference(DefaultPage(), ReadBytes(PathFromUtf8(page))), "");
}

// 书签 chosen: the bookmark file is the one linkpage --page bookmarks writes
// with the same settings, dated as SOURCE_DATE_EPOCH says, and opened as a
// page is.
void RunBookmarksScenario(const TWindowMaker& makeWindow) {
  SCOPED_TRACE("书签 chosen: the bookmark file, as linkpage --page bookmarks writes it");
  TempDir folder;
  const std::string list = Utf8(folder.path() / PathFromUtf8("书签.txt"));
  WriteBytes(PathFromUtf8(list), "https://a.example/?q=1&r=2 | 甲 <乙>\n\nmailto:someone@example.com\n");
  const std::string page = Utf8(folder.path() / PathFromUtf8("书签.html"));
  SetEnvironment("SOURCE_DATE_EPOCH", std::to_string(kGoldenBookmarkDate));

  std::unique_ptr<TWindowDriver> window = makeWindow();
  window->TypeSource(list);
  window->TypeOutput(page);
  window->AnswerOpens({});
  window->ChoosePageKind(linkpage::TPageKind::kBookmarks);
  window->PressGenerate();
  SetEnvironment("SOURCE_DATE_EPOCH", "");
  EXPECT_EQ(window->Events(), Events{"open " + page});

  linkpage::TLinkPageSettings settings;
  settings.kind = linkpage::TPageKind::kBookmarks;
  settings.title = Word(TWord::kDefaultTitle);
  settings.language = LanguageTag(LanguageInUse());
  settings.bookmarkDate = kGoldenBookmarkDate;
  EXPECT_EQ(FirstDifference(EnginePage(PathFromUtf8(list), settings), ReadBytes(PathFromUtf8(page))), "");
}

// A page that cannot be written over (see TUnwritablePage): the older page
// stays, with nothing beside it, and a warning says why.
void RunUnwritablePageScenario(const TWindowMaker& makeWindow) {
  SCOPED_TRACE("a page that cannot be written over: the older page stays, and a warning says why");
  const std::string older = "<html>the older page</html>\r\n";
  TUnwritablePage unwritable(older);
  // The skip leaves only this function, so the scenarios for the remaining languages still run.
  if (!unwritable.Unavailable().empty()) GTEST_SKIP() << unwritable.Unavailable();
  SCOPED_TRACE(unwritable.What());
  TempDir folder;
  // The list lies in a folder of its own, so it cannot turn up among the leftovers beside the
  // page.
  const std::string list = Utf8(folder / "list.txt");
  WriteBytes(folder / "list.txt", "a\nb\n");
  const std::string page = Utf8(unwritable.Page());

  std::unique_ptr<TWindowDriver> window = makeWindow();
  window->TypeSource(list);
  window->TypeOutput(page);
  window->PressGenerate();

  // The comparison covers the whole event list, so an attempt to open the older page would fail it
  // as well.
  EXPECT_EQ(window->Events(),
            Events{"warning: " + Filled(Word(TWord::kPageWriteFailure), {page, ReasonWords(unwritable.Reason())})});
  EXPECT_EQ(unwritable.PageAfterwards(), older);
  EXPECT_EQ(unwritable.Leftovers(), std::vector<std::string>{});
}

}  // namespace

// Codes of the program's own have sentences in the catalogue; every other code is worded by
// SystemReason. Both use the language in use, so a call made under another language gives other
// words.
std::string ReasonWords(const std::error_code& reason) {
  if (reason == linkpage::TFileError::kOutputIsSource) return std::string(Word(TWord::kOutputIsSource));
  if (reason == linkpage::TFileError::kNotText) return std::string(Word(TWord::kNotText));
  if (reason == shell::TOpenError::kNoAssociation) return std::string(Word(TWord::kNoAssociation));
  return SystemReason(reason, LanguageInUse());
}

void RunGenerateScenarios(const TWindowMaker& makeWindow) {
  InEveryLanguage([&](TLanguage) {
    RunScenarios(makeWindow);
    RunPageKindScenario(makeWindow);
    RunBookmarksScenario(makeWindow);
    RunUnwritablePageScenario(makeWindow);
  });
}

}  // namespace testsupport
