// bench-window-page: writes the page for SOURCE to OUTPUT the way the window's
// 开工 does, through the application layer's generate command, with the
// window's default controls and no window toolkit; the page is not opened.
//
//   bench-window-page SOURCE OUTPUT
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "main_window_commands.h"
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
  const TWindowFont& PageFont() const override { return font_; }
  int PixelsPerInch() const override { return kStandardPixelsPerInch; }
  void ClickButton2() override { failed_ = true; }
  void ClickButton3() override { failed_ = true; }
  void ShowWarning(const std::string& text) override {
    std::fprintf(stderr, "bench-window-page: %s\n", text.c_str());
    failed_ = true;
  }
  void SetWaitCursor(bool) override {}
  std::error_code ShellOpen(const std::string&) override { return {}; }

  bool Failed() const { return failed_; }

 private:
  std::string source_;
  std::string output_;
  TWindowFont font_;
  bool failed_ = false;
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
  GeneratePage(window);
  return window.Failed() ? 1 : 0;
}
