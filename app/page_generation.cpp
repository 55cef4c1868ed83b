#include "page_generation.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "left_out_lines.h"
#include "messages.h"
#include "native_file.h"
#include "page_writer.h"
#include "source_reader.h"
#include "source_rule.h"
#include "words.h"

struct TPageGeneration::TWork {
  std::atomic<bool> cancelled{false};
  std::thread thread;
  std::string page;
  linkpage::TWriteOutcome outcome;  // the worker's, read once it has ended
  TLeftOutLines leftOut;             // the same
};

namespace {

THandOverGate& Gate() {
  static THandOverGate gate;
  return gate;
}

// On the worker's thread: `task` to the window's thread, through the gate.
void HandOver(TMainWindowControls& window, std::function<void()> task) {
  if (const THandOverGate& gate = Gate()) gate();
  window.RunOnWindowThread(std::move(task));
}

// On the worker's thread: the share of the list read goes to the window, a
// change of a percent at a time; a cancel from the window stops the write.
class TProgressToWindow final : public linkpage::TWriteProgress {
 public:
  TProgressToWindow(TMainWindowControls& window, const std::atomic<bool>& cancelled)
      : window_(window), cancelled_(cancelled) {}

  bool Reached(std::uint64_t read, std::uint64_t size) override {
    const int percent = size == 0 ? 100 : static_cast<int>(std::min<std::uint64_t>(100, read * 100 / size));
    if (percent != told_) {
      told_ = percent;
      TMainWindowControls& window = window_;
      HandOver(window_, [&window, percent] { window.ShowProgress(percent); });
    }
    return !cancelled_;
  }

 private:
  TMainWindowControls& window_;
  const std::atomic<bool>& cancelled_;
  int told_ = -1;
};

}  // namespace

TPageGeneration::TPageGeneration(TMainWindowControls& window) : window_(window) {}

TPageGeneration::~TPageGeneration() {
  if (!work_) return;
  work_->cancelled = true;
  if (work_->thread.joinable()) work_->thread.join();
}

THandOverGate SetHandOverGate(THandOverGate gate) {
  return std::exchange(Gate(), std::move(gate));
}

bool TPageGeneration::Running() const {
  return work_ != nullptr;
}

void TPageGeneration::Cancel() {
  if (work_) work_->cancelled = true;
}

void TPageGeneration::Press() {
  if (Running()) return;
  // The second click of a double-click is the press that started a write.
  const auto now = std::chrono::steady_clock::now();
  if (lastWrite_ && now - *lastWrite_ < std::chrono::milliseconds(window_.DoubleClickMilliseconds())) return;

  // An empty name, a missing file and a folder alike: ask for the source,
  // and let the user press the button again.
  const std::string source = TypedName(window_.SourceText());
  if (source != window_.SourceText()) window_.SetSourceText(source);
  if (!linkpage::TNativeFile::IsFileName(source)) {
    window_.ClickButton2();
    return;
  }
  auto reader = std::make_unique<linkpage::TSourceLineReader>();
  reader->Open(source);

  if (TypedName(window_.OutputText()).empty()) window_.ClickButton3();
  const std::string output = OutputBesideSource(source, TypedName(window_.OutputText()));
  // The output dialog was cancelled: there is nothing to write or show.
  if (output.empty()) return;
  // The field shows the page that is written.
  if (output != window_.OutputText()) window_.SetOutputText(output);

  lastWrite_ = now;
  work_ = std::make_shared<TWork>();
  work_->page = output;
  window_.SetWaitCursor(true);
  window_.ShowProgress(0);
  TWork& work = *work_;
  TMainWindowControls& window = window_;
  const std::weak_ptr<TWork> running = work_;
  try {
    work.thread = std::thread([this, &work, &window, running, reader = std::move(reader),
                               settings = GatherSettings(window_)]() {
      TProgressToWindow progress(window, work.cancelled);
      work.outcome = linkpage::WriteLinkPage(*reader, work.page, settings, &progress, &work.leftOut);
      // A generation that has gone has already waited for this thread, and
      // wants no outcome.
      HandOver(window, [this, running] {
        if (running.lock()) Finished();
      });
    });
  } catch (...) {
    work_.reset();
    window_.HideProgress();
    window_.SetWaitCursor(false);
    throw;
  }
}

void TPageGeneration::Finished() {
  const std::shared_ptr<TWork> work = work_;
  work->thread.join();
  window_.HideProgress();
  window_.SetWaitCursor(false);
  const linkpage::TWriteOutcome& outcome = work->outcome;
  if (outcome.status == linkpage::TWriteOutcome::wsCancelled) {
    // Said without stopping the user, where a screen reader speaks it:
    // nothing is opened, and the older page is as it was.
    window_.ShowNotice(std::string(Word(TWord::kWriteCancelled)));
  } else if (!outcome.Written()) {
    // Opening whatever page is there would show an old one as the result.
    window_.ShowWarning(WriteFailureText(outcome));
  } else {
    if (const std::error_code refused = window_.ShellOpen(work->page)) {
      window_.ShowWarning(OpenFailureText(work->page, refused, true));
    }
    // The lines a bookmark file left out, beside the window.
    if (const std::string notice = LeftOutNotice(work->leftOut); !notice.empty()) window_.ShowNotice(notice);
  }
  work_.reset();
}
