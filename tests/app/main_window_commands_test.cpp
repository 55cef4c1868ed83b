// The main window's commands against a stand-in window that records what
// they ask of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "choosing_scenarios.h"
#include "engine_page.h"
#include "generate_scenarios.h"
#include "held_writer.h"
#include "long_write_scenarios.h"
#include "main_window_commands.h"
#include "page_generation.h"
#include "startup_scenarios.h"
#include "shell_open.h"
#include "task_queue.h"
#include "test_files.h"
#include "unfinished_pages.h"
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
  linkpage::TPageKind pageKind = linkpage::kPageKinds.front().value;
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
  linkpage::TPageKind PageKind() const override { return pageKind; }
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

  // Posted tasks wait in a queue, as a window's events do.
  void RunOnWindowThread(std::function<void()> task) override { posted_.Post(std::move(task)); }
  // The window's event loop, until `done` holds: false when a minute passed.
  bool RunEventsUntil(const std::function<bool()>& done) { return posted_.RunUntil(done); }

  std::error_code openRefusal;  // what the shell answers
  int doubleClick = 0;
  std::vector<int> progress;  // shown, -1 for hidden

 private:
  testsupport::TTaskQueue posted_;
};

// Presses 开工 on `window` and runs its events until the outcome is shown.
void Generate(TStandInWindow& window) {
  // The generation lives only for this call, so the events have to be run until it has stopped
  // before it goes out of scope.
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
  void ChoosePageKind(linkpage::TPageKind kind) override { window_.pageKind = kind; }
  void PressGenerate() override {
    generation_.Press();
    EXPECT_TRUE(AwaitWriteEnd()) << "the write never ended";
  }
  void Press() override { generation_.Press(); }
  // The system's double-click time made long, each click a press; the
  // first click's write ended before the second.
  void DoubleClickGenerate() override {
    window_.doubleClick = 60000;
    for (int click = 0; click < 2; ++click) {
      generation_.Press();
      EXPECT_TRUE(AwaitWriteEnd());
    }
    window_.doubleClick = 0;
  }
  // Shown when the write starts; while the writer is held, nothing of its
  // progress has reached the window yet.
  bool AwaitProgress() override {
    EXPECT_EQ(window_.progress, std::vector<int>{0});
    return ProgressShown();
  }
  // The outcome shown, the wait cursor and the progress taken away.
  bool AwaitWriteEnd() override {
    const bool ended = window_.RunEventsUntil([this] { return !generation_.Running(); });
    const auto wait = std::find_if(window_.events.rbegin(), window_.events.rend(),
                                   [](const std::string& event) { return event.starts_with("wait"); });
    EXPECT_TRUE(wait == window_.events.rend() || *wait == "wait over") << "the wait cursor is taken away";
    EXPECT_FALSE(ProgressShown());
    return ended;
  }
  bool Writing() override { return generation_.Running(); }
  bool ProgressShown() override { return !window_.progress.empty() && window_.progress.back() != -1; }
  std::vector<std::string> WaysToCancel() override { return {"the progress dialog's cancel"}; }
  void CancelBy(const std::string& /*way*/) override { generation_.Cancel(); }
  void PressChooseSource() override { window_.ClickButton2(); }
  void PressChooseOutput() override { window_.ClickButton3(); }
  void StartWith(const std::vector<std::string>& names) override { AcceptStartupSources(window_, names); }
  // As both windows take a drop: its first file.
  void Drop(const std::vector<std::string>& names) override { AcceptSource(window_, names.at(0)); }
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
  // Answers are used up in the order they were queued. A missing answer also returns nullopt, like
  // a cancelled dialog, but it fails the test as well, so the two can't be confused.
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
  // This must stay below window_. Members are built in order and destroyed in reverse, so the
  // generation gets a finished window and is gone before that window is.
  TPageGeneration generation_{window_};
  std::vector<std::optional<std::string>> answers_;
};

// The scenarios get a function and not a driver, so each call gives them a new window with empty
// records.
TEST(PageGeneration, TheSharedScenarios) {
  testsupport::RunGenerateScenarios([] { return std::make_unique<TStandInDriver>(); });
}

TEST(AcceptStartupSources, TheSharedScenarios) {
  testsupport::RunStartupScenarios([] { return std::make_unique<TStandInDriver>(); });
}

TEST(PageGeneration, TheSharedLongWriteScenarios) {
  testsupport::RunLongWriteScenarios([] { return std::make_unique<TStandInDriver>(); });
}
// The keys pressed during a long write are the windows' own: the stand-in
// has no controls, focus or keyboard, and a key on its 开工 would be the
// Press the long write already makes twice.

TEST(PageGeneration, TheSharedDoubleClickScenarios) {
  testsupport::RunDoubleClickScenarios([] { return std::make_unique<TStandInDriver>(); });
}

TEST(AcceptSource, TheSharedChoosingScenarios) {
  testsupport::RunChoosingScenarios([] { return std::make_unique<TStandInDriver>(); });
}

// The progress shown goes from 0 through what the worker reads to 100, and
// is taken away.
TEST(PageGeneration, TheProgressOfALongWriteReaches100AndIsTakenAway) {
  TempDir dir;
  testsupport::WriteLongList(dir / "list.txt");
  TStandInWindow window;
  window.source = (dir / "list.txt").string();
  window.output = (dir / "page.html").string();
  Generate(window);
  EXPECT_EQ(window.events, (Events{"wait", "wait over", "open " + window.output}));
  ASSERT_GE(window.progress.size(), 3U);
  EXPECT_EQ(window.progress.front(), 0);
  EXPECT_NE(std::find(window.progress.begin(), window.progress.end(), 100), window.progress.end());
  EXPECT_EQ(window.progress.back(), -1) << "the progress dialog is taken away";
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
  // The folder "no" doesn't exist, so the page can't be written and the third event is a warning
  // in place of an "open".
  window.output = (dir / "no" / "page.html").string();
  window.events.clear();
  Generate(window);
  // This is an ASSERT because the next line reads the second event, which mustn't happen if the
  // list is shorter.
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

// A successful open says nothing to the user; only a refusal adds a warning, which names the
// address and the reason.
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
  // At 96 pixels per inch a height of -16 is 16 * 72 / 96 = 12 points, the size expected below.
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

// How a window's write can end before the page is whole: each leaves the
// older page and nothing beside it.
TEST(PageGeneration, AWriteTheWindowEndsLeavesTheOlderPageAndNoHiddenFile) {
  TempDir dir;
  testsupport::WriteLongList(dir / "list.txt");
  const std::string older = "the older page";
  struct Case {
    const char* what;
    // Ends the write held after the list's first block; the generation is
    // gone afterwards, as the window is.
    std::function<void(TStandInWindow&, std::unique_ptr<TPageGeneration>&, testsupport::THeldWriter&)> end;
  };
  const Case cases[] = {
      {"cancelled",
       [](TStandInWindow& window, std::unique_ptr<TPageGeneration>& generation, testsupport::THeldWriter& writer) {
         generation->Cancel();
         writer.Release();
         EXPECT_TRUE(window.RunEventsUntil([&] { return !generation->Running(); }));
       }},
      // Its write stopped, its outcome never shown.
      {"the window closed",
       [](TStandInWindow& /*window*/, std::unique_ptr<TPageGeneration>& generation,
          testsupport::THeldWriter& writer) {
         generation->Cancel();
         writer.Release();
       }},
      // Qt's quit, Windows' WM_ENDSESSION: the program ends without waiting.
      {"the session ended",
       [](TStandInWindow& /*window*/, std::unique_ptr<TPageGeneration>& /*generation*/,
          testsupport::THeldWriter& writer) {
         linkpage::TUnfinishedPages::RemoveAll();
         writer.Release();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir / "page.html", older);
    TStandInWindow window;
    window.source = (dir / "list.txt").string();
    window.output = (dir / "page.html").string();
    // Gone after the writer is released, whatever fails.
    auto generation = std::make_unique<TPageGeneration>(window);
    testsupport::THeldWriter writer;
    generation->Press();
    ASSERT_TRUE(writer.Held());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << "the hidden file is made";
    c.end(window, generation, writer);
    generation.reset();
    EXPECT_TRUE(ReadBytes(dir / "page.html") == older) << "the older page was replaced";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "nothing left beside it";
  }
}

}  // namespace
