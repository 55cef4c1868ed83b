// bench-window-page: writes the page for SOURCE to OUTPUT the way the window's
// 开工 does, through the application layer's generate command (the page
// written on its worker thread, its progress and outcome handed back to the
// window's thread), with the window's default controls and no window
// toolkit; the page is not opened.
//
//   bench-window-page SOURCE OUTPUT
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "main_window_commands.h"
#include "page_generation.h"
#include "task_queue.h"
#include "words.h"

namespace {

// The main window at its defaults, with the two names filled in.
class TBenchWindow final : public TMainWindowControls {
 public:
  TBenchWindow(std::string source, std::string output)
      : source_(std::move(source)), output_(std::move(output)) {}

  std::string SourceText() const override { return source_; }
  void SetSourceText(const std::string& text) override { source_ = text; }
  std::string OutputText() const override { return output_; }
  void SetOutputText(const std::string& text) override { output_ = text; }
  std::string TitleText() const override { return std::string(Word(TWord::kDefaultTitle)); }
  std::optional<linkpage::TLinkTarget> Target() const override { return linkpage::ltDefault; }
  linkpage::TPageKind PageKind() const override { return linkpage::TPageKind::kClassic; }
  const TWindowFont& PageFont() const override { return font_; }
  int PixelsPerInch() const override { return kStandardPixelsPerInch; }
  void ClickButton2() override { failed_ = true; }
  void ClickButton3() override { failed_ = true; }
  void ShowWarning(const std::string& text) override {
    std::fprintf(stderr, "bench-window-page: %s\n", text.c_str());
    failed_ = true;
  }
  void ShowNotice(const std::string&) override {}
  void SetWaitCursor(bool) override {}
  void ShowProgress(int) override {}
  void HideProgress() override {}
  std::error_code ShellOpen(const std::string&) override { return {}; }
  int DoubleClickMilliseconds() const override { return 0; }
  void RunOnWindowThread(std::function<void()> task) override { posted_.Post(std::move(task)); }

  // The window's event loop, until `done` holds: false when an hour passed.
  bool RunEventsUntil(const std::function<bool()>& done) { return posted_.RunUntil(done, std::chrono::hours(1)); }

  bool Failed() const { return failed_; }

 private:
  std::string source_;
  std::string output_;
  TWindowFont font_;
  bool failed_ = false;
  testsupport::TTaskQueue posted_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-window-page SOURCE OUTPUT\n");
    return 2;
  }
  // As a user of the Simplified Chinese window: its default title is the
  // command line's.
  UseLanguage(TLanguage::kSimplifiedChinese);
  TBenchWindow window(argv[1], argv[2]);
  TPageGeneration generation(window);
  generation.Press();
  if (!window.RunEventsUntil([&] { return !generation.Running(); })) {
    std::fprintf(stderr, "bench-window-page: the write never ended\n");
    return 1;
  }
  return window.Failed() ? 1 : 0;
}
