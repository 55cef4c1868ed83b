#include "long_write_scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine_page.h"
#include "held_writer.h"
#include "languages.h"
#include "main_window_commands.h"
#include "test_files.h"
#include "words.h"

namespace testsupport {
namespace {

using Events = std::vector<std::string>;

// The settings of a fresh window in the language in use.
linkpage::TLinkPageSettings WindowDefaults() {
  linkpage::TLinkPageSettings settings;
  settings.title = Word(TWord::kDefaultTitle);
  settings.language = LanguageTag(LanguageInUse());
  return settings;
}

std::ptrdiff_t FilesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

// A list long enough for its write to be held, and an older page in its
// place, in a Chinese folder with a space: names must reach the files whole.
struct TLongWriteFiles {
  TLongWriteFiles() {
    std::filesystem::create_directory(folder);
    WriteLongList(list);
    WriteBytes(page, "the older page");
  }
  TempDir root;
  std::filesystem::path folder = root.path() / PathFromUtf8("链接 页");
  std::filesystem::path list = folder / PathFromUtf8("列表.txt");
  std::filesystem::path page = folder / PathFromUtf8("页.html");
};

// A window that MAKEWINDOW makes, with the list and the page of FILES typed
// into it and no dialog to answer.
template <class TMaker>
auto WindowFor(const TMaker& makeWindow, const TLongWriteFiles& files) {
  auto window = makeWindow();
  window->TypeSource(Utf8(files.list));
  window->TypeOutput(Utf8(files.page));
  window->AnswerOpens({});
  return window;
}

void RunLongWrite(const TWindowMaker& makeWindow, const std::string& way) {
  SCOPED_TRACE("a long write cancelled by " + way);
  const TLongWriteFiles files;
  const std::filesystem::path& folder = files.folder;
  const std::filesystem::path& list = files.list;
  const std::filesystem::path& page = files.page;
  const std::unique_ptr<TWindowDriver> window = WindowFor(makeWindow, files);
  {
    THeldWriter writer;
    window->Press();
    ASSERT_TRUE(writer.Held()) << "the writer never reached its first block";
    // The window answers: its events are handled, and it shows the
    // progress of the write.
    ASSERT_TRUE(window->AwaitProgress()) << "no progress shown";
    EXPECT_TRUE(window->Writing());
    EXPECT_EQ(FilesIn(folder), 3) << "the hidden file is made";
    // A second 开工 does nothing while the page is written.
    window->Press();
    EXPECT_EQ(window->Events(), Events{}) << "the second press asked for nothing";
    window->CancelBy(way);
  }
  ASSERT_TRUE(window->AwaitWriteEnd()) << "the write never ended";

  EXPECT_FALSE(window->ProgressShown()) << "the progress is taken away";
  EXPECT_EQ(FirstDifference("the older page", ReadBytes(page)), "") << "the older page is kept";
  EXPECT_EQ(FilesIn(folder), 2) << "nothing left beside it";
  // Told in a notice that does not stop the user; nothing opened, nothing
  // to warn of.
  const std::string told = "notice: " + std::string(Word(TWord::kWriteCancelled));
  EXPECT_EQ(window->Events(), Events{told});
  if (LanguageInUse() == TLanguage::kSimplifiedChinese) {
    EXPECT_EQ(told, "notice: 已取消：旧网页保持原样");
  }

  // Pressed again, it writes the whole page and opens it.
  window->PressGenerate();
  // In any order: a driver may tell its events kind by kind.
  Events after = window->Events();
  Events expected{told, "open " + Utf8(page)};
  std::ranges::sort(after);
  std::ranges::sort(expected);
  EXPECT_EQ(after, expected);
  EXPECT_EQ(FirstDifference(EnginePage(list, WindowDefaults()), ReadBytes(page)), "") << "the whole page is written";
  EXPECT_EQ(FilesIn(folder), 2);
}

void RunDoubleClick(const TWindowMaker& makeWindow) {
  SCOPED_TRACE("a double-click on 开工");
  TempDir folder;
  const std::filesystem::path list = folder / "list.txt";
  const std::filesystem::path page = folder / "page.html";
  WriteBytes(list, "a\nb\n");

  std::unique_ptr<TWindowDriver> window = makeWindow();
  window->TypeSource(Utf8(list));
  window->TypeOutput(Utf8(page));
  window->AnswerOpens({});
  window->DoubleClickGenerate();
  EXPECT_FALSE(window->Writing());
  EXPECT_EQ(window->Events(), Events{"open " + Utf8(page)}) << "opened once";
  EXPECT_EQ(FirstDifference(EnginePage(list, WindowDefaults()), ReadBytes(page)), "");
  if (LanguageInUse() == TLanguage::kSimplifiedChinese) {
    EXPECT_EQ(FirstDifference(ReadBytes(DataPath("default-ab.html")), ReadBytes(page)), "") << "the golden page";
  }

  window->PressGenerate();
  EXPECT_EQ(window->Events(), (Events{"open " + Utf8(page), "open " + Utf8(page)}))
      << "a press after the double-click time is a press of its own";
}

}  // namespace

void RunLongWriteScenarios(const TWindowMaker& makeWindow) {
  InEveryLanguage([&](TLanguage) {
    for (const std::string& way : makeWindow()->WaysToCancel()) RunLongWrite(makeWindow, way);
  });
}

void RunKeysDuringALongWriteScenario(const TKeyboardWindowMaker& makeWindow) {
  SCOPED_TRACE("Space and Enter during a long write");
  const TLongWriteFiles files;
  const std::filesystem::path& folder = files.folder;
  const std::filesystem::path& list = files.list;
  const std::filesystem::path& page = files.page;
  const std::unique_ptr<TKeyboardWindowDriver> window = WindowFor(makeWindow, files);
  window->FocusGenerate();
  ASSERT_EQ(window->FocusedControl(), "Button4");
  {
    THeldWriter writer;
    window->PressKey(TKey::kSpace);
    ASSERT_TRUE(writer.Held()) << "the writer never reached its first block";
    // On the button, before the progress shows.
    window->PressKey(TKey::kSpace);
    window->PressKey(TKey::kEnter);
    ASSERT_TRUE(window->AwaitProgress()) << "no progress shown";
    EXPECT_EQ(window->FocusedControl(), "ProgressBar") << "the focus is on what a screen reader reads, not on 取消";
    // On what the progress gives the focus to, each key twice over.
    for (int round = 0; round < 2; ++round) {
      for (const TKey key : {TKey::kSpace, TKey::kEnter, TKey::kKeypadEnter}) window->PressKey(key);
    }
    EXPECT_TRUE(window->ProgressShown());
    EXPECT_TRUE(window->Writing());
  }
  ASSERT_TRUE(window->AwaitWriteEnd()) << "the write never ended";

  EXPECT_EQ(window->Events(), Events{"open " + Utf8(page)}) << "opened once; nothing cancelled, no dialog run";
  EXPECT_EQ(FirstDifference(EnginePage(list, WindowDefaults()), ReadBytes(page)), "") << "the whole page is written";
  EXPECT_EQ(FilesIn(folder), 2) << "nothing left beside it";
}

void RunDoubleClickScenarios(const TWindowMaker& makeWindow) {
  InEveryLanguage([&](TLanguage) { RunDoubleClick(makeWindow); });
}

}  // namespace testsupport
