#include "choosing_scenarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "languages.h"
#include "test_files.h"
#include "words.h"

namespace testsupport {
namespace {

// The UTF-16 units of a UTF-8 name, as Windows counts a path's length.
std::size_t WideLength(const std::string& utf8) {
  std::size_t units = 0;
  for (const char c : utf8) units += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return units;
}

enum class THow { kSourceDialog, kOutputDialog, kDrop };

struct TChoice {
  const char* what;
  THow how;
  // The names the dialog answers with (none: cancelled) or that are
  // dropped together, in the scenario's folder; "/" for its separator.
  std::vector<std::string> offered;
  // The fields afterwards, in the folder; nullptr where the typed text
  // stays.
  const char* source;
  const char* output;
  // The first name offered is told as refused.
  bool told = false;
};

void RunScenarios(const TWindowMaker& makeWindow) {
  // A path longer than the old 260-character limit, taken whole.
  std::string deep;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 40; ++j) deep += "深";
    deep += "/";
  }
  const std::string longName = deep + "list.txt";
  const std::string longPage = longName + ".html";
  EXPECT_GT(WideLength(longName), 260U) << "longer than the old limit";
  const TChoice choices[] = {
      {"source confirmed", THow::kSourceDialog, {"a.TXT"}, "a.TXT", "a.TXT.html"},
      {"source .Txt confirmed, as Windows names it", THow::kSourceDialog, {"链接.Txt"}, "链接.Txt", "链接.Txt.html"},
      {"source of another name typed in the dialog: told", THow::kSourceDialog, {"links.list"}, nullptr, nullptr,
       true},
      {"source cancelled", THow::kSourceDialog, {}, nullptr, nullptr},
      {"output confirmed, no extension added", THow::kOutputDialog, {"page"}, nullptr, "page"},
      {"output cancelled", THow::kOutputDialog, {}, nullptr, nullptr},
      {"a dropped list", THow::kDrop, {"列表.txt"}, "列表.txt", "列表.txt.html"},
      {"a dropped .TXT", THow::kDrop, {"列表.TXT"}, "列表.TXT", "列表.TXT.html"},
      {"a dropped .Txt, as Windows names it", THow::kDrop, {"链接.Txt"}, "链接.Txt", "链接.Txt.html"},
      {"two dropped: the first", THow::kDrop, {"a.txt", "b.txt"}, "a.txt", "a.txt.html"},
      {"a dropped file of another name: refused, and told", THow::kDrop, {"links.list"}, nullptr, nullptr, true},
      {"first refused, second ignored", THow::kDrop, {"links.list", "b.txt"}, nullptr, nullptr, true},
      {"no extension: refused", THow::kDrop, {"notes"}, nullptr, nullptr, true},
      {"a dot in the folder, none in the name: refused", THow::kDrop, {"a.txt/notes"}, nullptr, nullptr, true},
      {"a long path, whole", THow::kDrop, {longName}, longName.c_str(), longPage.c_str()},
  };
  for (const TChoice& c : choices) {
    SCOPED_TRACE(c.what);
    TempDir root;
    const std::filesystem::path folder = root.path() / PathFromUtf8("链接 甲");
    std::filesystem::create_directory(folder);
    const auto path = [&folder](const std::string& name) {
      return Utf8((folder / PathFromUtf8(name)).make_preferred());
    };
    std::vector<std::string> names;
    for (const std::string& name : c.offered) names.push_back(path(name));

    std::unique_ptr<TWindowDriver> window = makeWindow();
    window->TypeSource("typed.txt");
    window->TypeOutput("typed.html");
    std::vector<std::string> expected;
    if (c.how == THow::kDrop) {
      window->Drop(names);
    } else {
      window->AnswerFileDialog(names.empty() ? std::nullopt : std::optional(names.front()));
      if (c.how == THow::kSourceDialog) {
        window->PressChooseSource();
        expected.emplace_back("source dialog");
      } else {
        window->PressChooseOutput();
        expected.emplace_back("output dialog");
      }
    }
    EXPECT_EQ(window->SourceText(), c.source == nullptr ? "typed.txt" : path(c.source));
    EXPECT_EQ(window->OutputText(), c.output == nullptr ? "typed.html" : path(c.output));
    if (c.told) {
      expected.push_back("notice: " + Filled(Word(TWord::kSourceRefused), {names.front()}));
      if (LanguageInUse() == TLanguage::kSimplifiedChinese) {
        EXPECT_EQ(expected.back(), "notice: 没有采用“" + names.front() + "”：只有名字以 .txt 结尾的文件才作为列表。");
      }
    }
    EXPECT_EQ(window->Events(), expected) << "a refused file is told";
  }
}

}  // namespace

void RunChoosingScenarios(const TWindowMaker& makeWindow) {
  InEveryLanguage([&](TLanguage) { RunScenarios(makeWindow); });
}

}  // namespace testsupport
