// The generate command as a user meets it, in every language, written once and run
// against every main window: the stand-in of the shared layer, the Qt window
// and the Windows window, each through a small driver of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "link_page_settings.h"

namespace testsupport {

// A main window as a scenario drives it. Paths are UTF-8, in the system's
// own spelling.
class TWindowDriver {
 public:
  virtual ~TWindowDriver() = default;

  virtual void TypeSource(const std::string& text) = 0;
  virtual void TypeOutput(const std::string& text) = 0;
  virtual std::string SourceText() = 0;
  virtual std::string OutputText() = 0;
  // Chooses the kind of page in the list under 网页样式, as a user does.
  virtual void ChoosePageKind(linkpage::TPageKind kind) = 0;
  // Presses 开工 and waits until its write has ended and its outcome is
  // shown.
  virtual void PressGenerate() = 0;
  // Presses 开工 as a user does, and returns at once: a write it starts
  // goes on.
  virtual void Press() = 0;
  // A double-click on 开工, as the window gets it from the system, the
  // system's double-click time made long: the short list's write has
  // ended before the second click comes. The time is short again after.
  virtual void DoubleClickGenerate() = 0;
  // Until the window shows the progress of the write running, as it does
  // after half a second: false after a minute.
  virtual bool AwaitProgress() = 0;
  // Until no write runs and its outcome is shown: false after a minute.
  virtual bool AwaitWriteEnd() = 0;
  virtual bool Writing() = 0;
  virtual bool ProgressShown() = 0;
  // The deliberate acts that cancel a write on this window ("取消 clicked",
  // "Escape", ...), and one of them done on the progress shown.
  virtual std::vector<std::string> WaysToCancel() = 0;
  virtual void CancelBy(const std::string& way) = 0;
  // 指定 beside the source or the output field clicked: its dialog runs.
  virtual void PressChooseSource() = 0;
  virtual void PressChooseOutput() = 0;
  // The names the program is started with, as its main() hands them on.
  virtual void StartWith(const std::vector<std::string>& names) = 0;
  // Files dropped on the window together, in this order, as the desktop
  // drops them.
  virtual void Drop(const std::vector<std::string>& names) = 0;
  // What the next file dialog answers: a name, or nothing for cancelled.
  virtual void AnswerFileDialog(std::optional<std::string> name) = 0;
  // What the desktop answers when asked to open something.
  virtual void AnswerOpens(std::error_code refusal) = 0;
  // What the window did since it was made, in this order: the file dialogs
  // it ran ("source dialog", "output dialog"), what it asked the desktop to
  // open ("open TARGET"), the warnings it showed ("warning: TEXT") and the
  // notices ("notice: TEXT").
  virtual std::vector<std::string> Events() = 0;
};

using TWindowMaker = std::function<std::unique_ptr<TWindowDriver>()>;

// Runs every scenario, each on a fresh window from `makeWindow`, reporting
// through the test framework.
void RunGenerateScenarios(const TWindowMaker& makeWindow);

// A reason in the words the windows tell it in the language in use: the
// catalogue's for the program's own and the desktop's reasons, the system's
// for the system's.
std::string ReasonWords(const std::error_code& reason);

}  // namespace testsupport
