#include "main_window_commands.h"

#include "messages.h"
#include "native_file.h"
#include "page_writer.h"
#include "source_reader.h"
#include "source_rule.h"
#include "words.h"

namespace {

class TWaitCursor {
 public:
  explicit TWaitCursor(TMainWindowControls& window) : window_(window) { window_.SetWaitCursor(true); }
  ~TWaitCursor() { window_.SetWaitCursor(false); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  TMainWindowControls& window_;
};

}  // namespace

std::string SourceFilter() {
  return std::string(Word(TWord::kSourceFilter)) + "|*.txt;*.TXT";
}

std::string OutputFilter() {
  return std::string(Word(TWord::kOutputFilter)) + "|*.html";
}

std::string_view TargetCaption(const linkpage::TTargetRow& row) {
  // Every row's key is the catalogues' (a test holds them together).
  const std::optional<TWord> caption = WordOfKey(row.captionKey);
  return caption ? Word(*caption) : row.word;
}

void AcceptSource(TMainWindowControls& window, const std::string& name) {
  if (!IsSourceName(name)) return;
  window.SetSourceText(name);
  window.SetOutputText(ProposedOutputName(window.SourceText()));
}

void AcceptStartupSources(TMainWindowControls& window, std::span<const std::string> names) {
  if (!names.empty()) AcceptSource(window, names.front());
}

linkpage::TLinkPageSettings GatherSettings(const TMainWindowControls& window) {
  linkpage::TLinkPageSettings settings;
  settings.title = window.TitleText();
  // Typing that matches no entry leaves none selected: the default target.
  settings.target = window.Target().value_or(linkpage::ltDefault);
  const TWindowFont& pageFont = window.PageFont();
  linkpage::TPageFont& font = settings.font;
  font.face = pageFont.name;
  font.size = PointSize(pageFont.height, window.PixelsPerInch());
  font.styles = pageFont.style;
  font.color = pageFont.color;
  return settings;
}

void GeneratePage(TMainWindowControls& window) {
  // An empty name, a missing file and a folder alike: ask for the source,
  // and let the user press the button again.
  const std::string source = window.SourceText();
  if (!linkpage::TNativeFile::IsFileName(source)) {
    window.ClickButton2();
    return;
  }
  linkpage::TSourceLineReader reader;
  reader.Open(source);

  if (window.OutputText().empty()) window.ClickButton3();
  const std::string output = window.OutputText();
  // The output dialog was cancelled: there is nothing to write or show.
  if (output.empty()) return;

  linkpage::TWriteOutcome outcome;
  {
    const TWaitCursor wait(window);
    outcome = linkpage::WriteLinkPage(reader, output, GatherSettings(window));
  }
  if (!outcome.Written()) {
    // Opening whatever page is there would show an old one as the result.
    window.ShowWarning(WriteFailureText(outcome));
    return;
  }
  const std::string page = window.OutputText();
  if (const std::error_code refused = window.ShellOpen(page)) {
    window.ShowWarning(OpenFailureText(page, refused, true));
  }
}

void OpenContact(TMainWindowControls& window, const std::string& address) {
  if (const std::error_code refused = window.ShellOpen(address)) {
    window.ShowWarning(OpenFailureText(address, refused, false));
  }
}

std::string MailtoAddress(std::string_view address) {
  return "mailto:" + std::string(address);
}
