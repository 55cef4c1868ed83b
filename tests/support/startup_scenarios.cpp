#include "startup_scenarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "languages.h"
#include "native_file.h"
#include "test_files.h"
#include "words.h"

namespace testsupport {
namespace {

struct TStartupScenario {
  const char* name;
  // May name a file that is never written to the folder, which is how a missing one is tested.
  std::vector<const char*> files;  // in the folder, as the names are given
  const char* taken;               // the list in OpenEdit afterwards, if any
  // The notice's lines: each name that cannot be used, with its reason, then
  // how many were left after the one taken.
  std::vector<std::pair<const char*, std::error_code>> unusable;
  // Counts the names that could have been used but were not: with a.txt, b.txt and c.txt given,
  // a.txt is taken and 2 are left.
  int left;
};

// The files every scenario's folder holds.
std::filesystem::path MakeFolder(const TempDir& root) {
  std::filesystem::path folder = root.path() / PathFromUtf8("链接 甲");
  std::filesystem::create_directory(folder);
  WriteBytes(folder / PathFromUtf8("列表.txt"), "a\n");
  WriteBytes(folder / "a.txt", "a\n");
  WriteBytes(folder / "b.txt", "b\r\n");
  WriteBytes(folder / "c.txt", "c\n");
  WriteBytes(folder / PathFromUtf8("链接.Txt"), "http://例子.example/\n");
  WriteBytes(folder / "links.list", "http://a/\nhttp://b/\n");
  WriteBytes(folder / "picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  WriteBytes(folder / PathFromUtf8("目录.txt"), Utf16Bytes(u"会议\r\n一月\r\n", false));
  return folder;
}

void RunScenarios(const TWindowMaker& makeWindow) {
  using linkpage::TFileError;
  const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  const TStartupScenario scenarios[] = {
      {"one list", {"列表.txt"}, "列表.txt", {}, 0},
      {"three lists: the first, and the others told", {"a.txt", "b.txt", "c.txt"}, "a.txt", {}, 2},
      {"a .Txt, as Windows names it", {"链接.Txt"}, "链接.Txt", {}, 0},
      {"a text file of any name", {"links.list"}, "links.list", {}, 0},
      {"a picture first, then a list", {"picture.png", "b.txt"}, "b.txt", {{"picture.png", TFileError::kNotText}}, 0},
      {"Chinese names from cmd /u, UTF-16 without a mark", {"目录.txt"}, "目录.txt", {}, 0},
      {"a missing file", {"missing.txt"}, nullptr, {{"missing.txt", missing}}, 0},
      {"a missing file, two lists", {"missing.txt", "a.txt", "b.txt"}, "a.txt", {{"missing.txt", missing}}, 1},
  };
  for (const TStartupScenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    TempDir root;
    const std::filesystem::path folder = MakeFolder(root);
    const auto path = [&folder](const char* name) { return Utf8(folder / PathFromUtf8(name)); };
    std::vector<std::string> names;
    for (const char* file : s.files) names.push_back(path(file));

    std::unique_ptr<TWindowDriver> window = makeWindow();
    window->StartWith(names);

    const std::string taken = s.taken == nullptr ? std::string() : path(s.taken);
    EXPECT_EQ(window->SourceText(), taken);
    EXPECT_EQ(window->OutputText(), taken.empty() ? std::string() : taken + ".html");
    std::string notice;
    for (const auto& [name, reason] : s.unusable) {
      notice.append(notice.empty() ? "" : "\n")
          .append(Filled(Word(TWord::kStartupUnusable), {path(name), ReasonWords(reason)}));
    }
    if (s.left > 0) {
      notice.append(notice.empty() ? "" : "\n")
          .append(Filled(Word(TWord::kStartupOthersLeft), {taken, std::to_string(s.left)}));
    }
    EXPECT_EQ(window->Events(), notice.empty() ? std::vector<std::string>{} : std::vector{"notice: " + notice});
  }
}

}  // namespace

void RunStartupScenarios(const TWindowMaker& makeWindow) {
  // The window is made inside the callback, so it starts with the language already in use.
  InEveryLanguage([&](TLanguage) { RunScenarios(makeWindow); });
}

}  // namespace testsupport
