#include "generate_scenarios.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell_open.h"
#include "test_files.h"
#include "unwritable_page.h"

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
  // it stands at the end) put in.
  Events events;
  bool pageWritten;  // the default page of the list, at PAGE
};

std::string Replaced(std::string text, const std::string& list, const std::string& dir, const std::string& page) {
  for (const auto& [word, value] : {std::pair<std::string, std::string>{"LIST", list}, {"DIR", dir}, {"PAGE", page}}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + value.size())) {
      text.replace(at, word.size(), value);
    }
  }
  return text;
}

std::string Join(const std::filesystem::path& dir, const char* name) { return Utf8(dir / PathFromUtf8(name)); }

}  // namespace

void RunGenerateScenarios(const TWindowMaker& makeWindow) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const TScenario scenarios[] = {
      {"typed: written and opened", "LIST", "DIR" + sep + "页 1.html", {}, {}, {"open PAGE"}, true},
      {"an existing page is replaced", "LIST", "DIR" + sep + "old.html", {}, {}, {"open PAGE"}, true},
      {"no source: the source dialog, nothing else", "", "DIR" + sep + "x.html", {std::nullopt}, {},
       {"source dialog"}, false},
      {"a missing source: the same", "DIR" + sep + "missing.txt", "DIR" + sep + "x.html", {std::nullopt}, {},
       {"source dialog"}, false},
      {"a folder as source: the same", "DIR", "DIR" + sep + "x.html", {std::nullopt}, {}, {"source dialog"}, false},
      {"a source picked then is not written yet", "", "DIR" + sep + "x.html", {"LIST"}, {}, {"source dialog"}, false},
      {"no output: the dialog's name", "LIST", "", {"DIR" + sep + "chosen"}, {}, {"output dialog", "open PAGE"}, true},
      {"no output, the dialog cancelled: nothing", "LIST", "", {std::nullopt}, {}, {"output dialog"}, false},
      {"an output in no folder", "LIST", "DIR" + sep + "无" + sep + "out.html", {}, {},
       {"warning: 无法写入网页文件“PAGE”：没有那个文件或目录。"}, false},
      {"a folder as output", "LIST", "DIR", {}, {}, {"warning: 无法写入网页文件“DIR”：是一个目录。"}, false},
      {"the list as output", "LIST", "LIST", {}, {}, {"warning: 无法写入网页文件“LIST”：输出文件就是源文件。"}, false},
      {"written, but the desktop will not open it", "LIST", "DIR" + sep + "plain", {},
       shell::TOpenError::kNoAssociation,
       {"open PAGE", "warning: 网页文件“PAGE”已写好，但无法打开：没有与之关联的程序。"}, true},
  };
  for (const TScenario& s : scenarios) {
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
    for (const std::string& event : s.events) expected.push_back(Replaced(event, list, dir, page));
    EXPECT_EQ(window->Events(), expected);
    EXPECT_EQ(ReadBytes(PathFromUtf8(list)), "a\nb\n") << "the list is never changed";
    if (s.pageWritten) {
      EXPECT_EQ(FirstDifference(ReadBytes(DataPath("default-ab.html")), ReadBytes(PathFromUtf8(page))), "");
    } else if (page != dir && page != list && !page.empty()) {
      EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(page))) << page;
    }
    EXPECT_EQ(ReadBytes(folder / "old.html").size() == 10000, s.output.find("old.html") == std::string::npos);
  }
  RunUnwritablePageScenario(makeWindow);
}

void RunUnwritablePageScenario(const TWindowMaker& makeWindow) {
  SCOPED_TRACE("a page that cannot be written over: the older page stays, and a warning says why");
  const std::string older = "<html>the older page</html>\r\n";
  TUnwritablePage unwritable(older);
  if (!unwritable.Unavailable().empty()) GTEST_SKIP() << unwritable.Unavailable();
  SCOPED_TRACE(unwritable.What());
  const struct {
    std::errc reason;
    const char* words;
  } kReasons[] = {
      {std::errc::no_space_on_device, "磁盘空间不足"},
      {std::errc::permission_denied, "权限不够"},
      {std::errc::device_or_resource_busy, "设备或资源忙"},
  };
  std::string words;
  for (const auto& known : kReasons) {
    if (unwritable.Reason() == known.reason) words = known.words;
  }
  TempDir folder;
  const std::string list = Utf8(folder / "list.txt");
  WriteBytes(folder / "list.txt", "a\nb\n");
  const std::string page = Utf8(unwritable.Page());

  std::unique_ptr<TWindowDriver> window = makeWindow();
  window->TypeSource(list);
  window->TypeOutput(page);
  window->PressGenerate();

  EXPECT_EQ(window->Events(), Events{"warning: 无法写入网页文件“" + page + "”：" + words + "。"});
  EXPECT_EQ(unwritable.PageAfterwards(), older);
  EXPECT_EQ(unwritable.Leftovers(), std::vector<std::string>{});
}

}  // namespace testsupport
