// The main window's commands against a stand-in window that records what
// they ask of it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "generate_scenarios.h"
#include "main_window_commands.h"
#include "page_generation.h"
#include "startup_scenarios.h"
#include "shell_open.h"
#include "test_files.h"
#include "words.h"

namespace {

using testsupport::DataPath;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

class TStandInWindow : public TMainWindowControls {
 public:
  // The title field starts with the default title of the language in use.
  std::string source, output, title{Word(TWord::kDefaultTitle)};
  std::optional<linkpage::TLinkTarget> target = linkpage::ltDefault;
  TWindowFont font;
  int pixelsPerInch = 96;
  // What Button2's and Button3's dialogs do when clicked.
  std::function<void()> sourceDialog = [] {};
  std::function<void()> outputDialog = [] {};

  std::vector<std::string> events;  // in the order they happened

  std::string SourceText() const override { return source; }
  void SetSourceText(const std::string& text) override { source = text; }
  std::string OutputText() const override { return output; }
  void SetOutputText(const std::string& text) override { output = text; }
  std::string TitleText() const override { return title; }
  std::optional<linkpage::TLinkTarget> Target() const override { return target; }
  const TWindowFont& PageFont() const override { return font; }
  int PixelsPerInch() const override { return pixelsPerInch; }
  void ClickButton2() override {
    events.push_back("source dialog");
    sourceDialog();
  }
  void ClickButton3() override {
    events.push_back("output dialog");
    outputDialog();
  }
  void ShowWarning(const std::string& text) override { events.push_back("warning: " + text); }
  void ShowNotice(const std::string& text) override { events.push_back("notice: " + text); }
  void SetWaitCursor(bool on) override { events.push_back(on ? "wait" : "wait over"); }
  void ShowProgress(int percent) override { progress.push_back(percent); }
  void HideProgress() override { progress.push_back(-1); }
  std::error_code ShellOpen(const std::string& target) override {
    events.push_back("open " + target);
    return openRefusal;
  }
  int DoubleClickMilliseconds() const override { return doubleClick; }

  // Posted tasks wait in a queue, as a window's events do. While the gate is
  // closed, the worker that posts is held there: between two blocks of the
  // list, however fast the machine.
  void RunOnWindowThread(std::function<void()> task) override {
    std::unique_lock lock(mutex_);
    ++held_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return gateOpen_; });
    --held_;
    posted_.push_back(std::move(task));
    changed_.notify_all();
  }
  void SetGate(bool open) {
    const std::lock_guard lock(mutex_);
    gateOpen_ = open;
    changed_.notify_all();
  }
  // The window's event loop, until `done` holds: false when a minute passed.
  bool RunEventsUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!changed_.wait_until(lock, deadline, [this] { return !posted_.empty(); })) return false;
      std::function<void()> task = std::move(posted_.front());
      posted_.pop_front();
      lock.unlock();
      task();
    }
    return true;
  }
  // Waits until the worker is held at the closed gate: false after a minute.
  bool WorkerHeld() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return held_ > 0; });
  }

  std::error_code openRefusal;  // what the shell answers
  int doubleClick = 0;
  std::vector<int> progress;  // shown, -1 for hidden

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> posted_;
  bool gateOpen_ = true;
  int held_ = 0;  // posters waiting at the gate
};

// Presses 开工 on `window` and runs its events until the outcome is shown.
void Generate(TStandInWindow& window) {
  TPageGeneration generation(window);
  generation.Press();
  EXPECT_TRUE(window.RunEventsUntil([&] { return !generation.Running(); })) << "the write never ended";
}

using Events = std::vector<std::string>;

// The stand-in as the shared scenarios drive it.
class TStandInDriver final : public testsupport::TWindowDriver {
 public:
  TStandInDriver() {
    window_.sourceDialog = [this] {
      if (std::optional<std::string> answer = NextAnswer()) AcceptSource(window_, *answer);
    };
    window_.outputDialog = [this] {
      if (std::optional<std::string> answer = NextAnswer()) window_.output = *answer;
    };
  }
  void TypeSource(const std::string& text) override { window_.source = text; }
  void TypeOutput(const std::string& text) override { window_.output = text; }
  std::string SourceText() override { return window_.source; }
  std::string OutputText() override { return window_.output; }
  void PressGenerate() override {
    generation_.Press();
    EXPECT_TRUE(window_.RunEventsUntil([this] { return !generation_.Running(); })) << "the write never ended";
  }
  void StartWith(const std::vector<std::string>& names) override { AcceptStartupSources(window_, names); }
  void AnswerFileDialog(std::optional<std::string> name) override { answers_.push_back(std::move(name)); }
  void AnswerOpens(std::error_code refusal) override { window_.openRefusal = refusal; }
  std::vector<std::string> Events() override {
    std::vector<std::string> shown;
    for (const std::string& event : window_.events) {
      if (event != "wait" && event != "wait over") shown.push_back(event);
    }
    return shown;
  }

 private:
  std::optional<std::string> NextAnswer() {
    if (answers_.empty()) {
      ADD_FAILURE() << "a file dialog ran with no answer";
      return std::nullopt;
    }
    std::optional<std::string> answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  }

  TStandInWindow window_;
  TPageGeneration generation_{window_};
  std::vector<std::optional<std::string>> answers_;
};

TEST(PageGeneration, TheSharedScenarios) {
  testsupport::RunGenerateScenarios([] { return std::make_unique<TStandInDriver>(); });
}

TEST(AcceptStartupSources, TheSharedScenarios) {
  testsupport::RunStartupScenarios([] { return std::make_unique<TStandInDriver>(); });
}

// A list of `bytes` or more, of many blocks.
std::string LongList(std::size_t bytes) {
  std::string list;
  for (int i = 0; list.size() < bytes; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  return list;
}

TEST(PageGeneration, ALongWriteShowsProgressIgnoresASecondPressAndCancelsKeepingTheOlderPage) {
  TempDir dir;
  WriteBytes(dir / "list.txt", LongList(1500000));
  WriteBytes(dir / "page.html", "the older page");
  TStandInWindow window;
  window.source = (dir / "list.txt").string();
  window.output = (dir / "page.html").string();
  window.SetGate(false);
  TPageGeneration generation(window);
  generation.Press();
  // The worker is held after the list's first block; the window answers.
  ASSERT_TRUE(window.WorkerHeld());
  EXPECT_TRUE(generation.Running());
  EXPECT_EQ(window.progress, std::vector<int>{0});
  generation.Press();
  generation.Cancel();
  window.SetGate(true);
  ASSERT_TRUE(window.RunEventsUntil([&] { return !generation.Running(); }));
  EXPECT_EQ(window.events, (Events{"wait", "wait over"})) << "one write, nothing opened, nothing to warn of";
  ASSERT_GE(window.progress.size(), 3U);
  EXPECT_EQ(window.progress.back(), -1) << "the progress dialog is taken away";
  EXPECT_EQ(ReadBytes(dir / "page.html"), "the older page");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "nothing left beside it";

  // Pressed again, it writes the whole page, its progress reaching 100.
  generation.Press();
  ASSERT_TRUE(window.RunEventsUntil([&] { return !generation.Running(); }));
  EXPECT_EQ(window.events.back(), "open " + window.output);
  EXPECT_NE(std::find(window.progress.begin(), window.progress.end(), 100), window.progress.end());
}

TEST(PageGeneration, TheSecondClickOfADoubleClickIsTheSamePress) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  TStandInWindow window;
  window.source = (dir / "list.txt").string();
  window.output = (dir / "page.html").string();
  window.doubleClick = 60000;
  TPageGeneration generation(window);
  for (int click = 0; click < 2; ++click) {
    generation.Press();
    ASSERT_TRUE(window.RunEventsUntil([&] { return !generation.Running(); }));
  }
  EXPECT_EQ(window.events, (Events{"wait", "wait over", "open " + window.output})) << "opened once";
  window.doubleClick = 0;
  generation.Press();
  ASSERT_TRUE(window.RunEventsUntil([&] { return !generation.Running(); }));
  EXPECT_EQ(window.events.size(), 6U) << "a press after the double-click time is a press of its own";
}

// The wait cursor is over the program while the page is written, and only then.
TEST(PageGeneration, TheWaitCursorCoversTheWritingOnly) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  TStandInWindow window;
  window.source = (dir / "list.txt").string();
  window.output = (dir / "page.html").string();
  Generate(window);
  EXPECT_EQ(window.events, (Events{"wait", "wait over", "open " + window.output}));
  window.output = (dir / "no" / "page.html").string();
  window.events.clear();
  Generate(window);
  ASSERT_EQ(window.events.size(), 3U);
  EXPECT_EQ(window.events[1], "wait over") << "the warning comes after the wait cursor is gone";
}

TEST(PageGeneration, APageTheShellWillNotOpenIsReportedAsWrittenButNotOpened) {
  TempDir dir;
  const struct {
    std::error_code refusal;
    const char* reason;
  } cases[] = {
      {shell::TOpenError::kNoAssociation, "没有与之关联的程序"},
      {shell::TOpenError::kNoOpener, "找不到打开它的程序 xdg-open"},
      {shell::TOpenError::kPathTooLong, "路径超过 260 个字符，打开它的程序用不了这么长的路径"},
      {std::make_error_code(std::errc::filename_too_long), "文件名过长"},
  };
  for (const auto& c : cases) {
    TStandInWindow window;
    window.source = DataPath("ab.txt").string();
    window.output = (dir / "plain").string();
    window.openRefusal = c.refusal;
    Generate(window);
    EXPECT_EQ(window.events, (Events{"wait", "wait over", "open " + window.output,
                                     "warning: 网页文件“" + window.output + "”已写好，但无法打开：" +
                                         c.reason + "。"}));
    EXPECT_EQ(ReadBytes(dir / "plain"), ReadBytes(DataPath("default-ab.html"))) << "the page stays written";
  }
}

TEST(OpenContact, AnAddressTheShellWillNotOpenIsReported) {
  TStandInWindow window;
  OpenContact(window, "mailto:brelvo@example.com");
  EXPECT_EQ(window.events, Events{"open mailto:brelvo@example.com"});
  window.events.clear();
  window.openRefusal = shell::TOpenError::kNoAssociation;
  OpenContact(window, "mailto:brelvo@example.com");
  EXPECT_EQ(window.events, (Events{"open mailto:brelvo@example.com",
                                   "warning: 无法打开“mailto:brelvo@example.com”：没有与之关联的程序。"}));
}

TEST(PageGeneration, TheControlsMakeTheSettings) {
  TStandInWindow window;
  window.title = "我的连接";
  window.target = linkpage::ltBlank;
  window.font = {"宋体", -16, {linkpage::fsBold}, 0x00FF0000, kDefaultCharset};
  window.pixelsPerInch = 96;
  const linkpage::TLinkPageSettings settings = GatherSettings(window);
  EXPECT_EQ(settings.title, "我的连接") << "the page writes it in its own charset";
  EXPECT_EQ(settings.target, linkpage::ltBlank);
  EXPECT_EQ(settings.font.face, "宋体");
  EXPECT_EQ(settings.font.size, 12);
  EXPECT_EQ(settings.font.styles, linkpage::TFontStyles{linkpage::fsBold});
  EXPECT_EQ(settings.font.color, 0x00FF0000U);
  // Typing that selects no entry leaves the default target.
  window.target = std::nullopt;
  EXPECT_EQ(GatherSettings(window).target, linkpage::ltDefault);
  // The defaults of a fresh window are the engine's defaults.
  const linkpage::TLinkPageSettings defaults = GatherSettings(TStandInWindow{});
  EXPECT_EQ(defaults.title, linkpage::TLinkPageSettings{}.title);
  EXPECT_EQ(defaults.font.face, linkpage::TLinkPageSettings{}.font.face);
  EXPECT_EQ(defaults.font.size, 8);
  EXPECT_EQ(defaults.font.color, linkpage::clWindowText);
}

TEST(AcceptSource, ATextListFillsBothFieldsAnythingElseNothing) {
  const struct {
    const char* name;
    std::string offered;
    std::string source;
    std::string output;
  } cases[] = {
      {"Txt", R"(C:\web\links.txt)", R"(C:\web\links.txt)", R"(C:\web\links.txt.html)"},
      {"UpperTxt", "/w/a.TXT", "/w/a.TXT", "/w/a.TXT.html"},
      {"ChineseName", "/w/连接.txt", "/w/连接.txt", "/w/连接.txt.html"},
      {"MixedCase", "/w/notes.Txt", "typed", "typed too"},
      {"NoExtension", "/w/notes", "typed", "typed too"},
      {"DotInTheFolder", R"(C:\a.txt\notes)", "typed", "typed too"},
  };
  for (const auto& c : cases) {
    TStandInWindow window;
    window.source = "typed";
    window.output = "typed too";
    AcceptSource(window, c.offered);
    EXPECT_EQ(window.source, c.source) << c.name;
    EXPECT_EQ(window.output, c.output) << c.name;
  }
}

}  // namespace
