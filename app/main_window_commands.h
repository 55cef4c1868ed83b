// What the main window's commands do, written once for every window toolkit.
// A window implements TMainWindowControls by reading and writing its own
// controls, dialogs and cursor; the commands below hold every rule.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "link_page_settings.h"
#include "page_choices.h"
#include "page_font.h"

// The two file dialogs: one filter ("description|patterns", the description
// in the language in use) and the default extension each.
std::string SourceFilter();  // lists ".txt" in any letter case, as the source rule takes it
inline constexpr std::string_view kSourceDefaultExt = "*.txt";
std::string OutputFilter();
inline constexpr std::string_view kOutputDefaultExt = "*.html";

// ComboBox1's entry for a target: its caption in the language in use. The
// list holds linkpage::kTargets, a row each, in their order.
std::string_view TargetCaption(const linkpage::TTargetRow& row);

// ComboBox2's entry for a kind of page: its caption in the language in use.
// The list holds linkpage::kPageKinds, a row each, in their order; the first,
// the page of old, is chosen at start-up.
std::string_view PageKindCaption(const linkpage::TPageKindRow& row);

// The main window as the commands see it. Texts are UTF-8.
class TMainWindowControls {
 public:
  virtual ~TMainWindowControls() = default;

  virtual std::string SourceText() const = 0;  // OpenEdit
  virtual void SetSourceText(const std::string& text) = 0;
  virtual std::string OutputText() const = 0;  // SaveEdit
  virtual void SetOutputText(const std::string& text) = 0;
  virtual std::string TitleText() const = 0;  // TitleEdit
  // The target of the entry selected in ComboBox1; nothing when typing left
  // none selected.
  virtual std::optional<linkpage::TLinkTarget> Target() const = 0;
  // The kind of page of the entry chosen in ComboBox2 (网页样式).
  virtual linkpage::TPageKind PageKind() const = 0;
  // FontDialog1's font, and the screen's pixels per inch read at start-up.
  virtual const TWindowFont& PageFont() const = 0;
  virtual int PixelsPerInch() const = 0;

  // Clicks on Button2 and Button3, exactly as the user's: each runs its dialog.
  virtual void ClickButton2() = 0;
  virtual void ClickButton3() = 0;
  // A warning in a message box owned by the window, until the user closes it.
  virtual void ShowWarning(const std::string& text) = 0;
  // A message that does not stop the user: shown beside the window, it stays
  // until read and closed, while the window goes on answering.
  virtual void ShowNotice(const std::string& text) = 0;
  // The busy cursor over the program while a page is written, on or off.
  virtual void SetWaitCursor(bool on) = 0;
  // A long write's progress, as the share of the list read, 0 to 100: the
  // window shows its progress dialog half a second after the first call,
  // unless HideProgress comes first. The dialog's cancel button (and its
  // closing) calls the window's TPageGeneration::Cancel.
  virtual void ShowProgress(int percent) = 0;
  virtual void HideProgress() = 0;
  // Runs `task` on the window's thread once what runs there now is done; may
  // be called from any thread. A task for a window that has gone is dropped.
  virtual void RunOnWindowThread(std::function<void()> task) = 0;
  // The longest time between the two clicks of a double-click, in ms.
  virtual int DoubleClickMilliseconds() const = 0;
  // The desktop's program for `target`, with the window as owner; the
  // desktop's refusal, or nothing when it took the target.
  virtual std::error_code ShellOpen(const std::string& target) = 0;
};

// A name chosen in the source dialog or dropped on the window: when the source
// rule takes it, it goes to OpenEdit and its proposed output to SaveEdit;
// otherwise a notice names it and says why, and the fields stay as they were.
void AcceptSource(TMainWindowControls& window, const std::string& name);

// The names the program was started with (lists named on its command line,
// by "Open with", "Send to" or a drop on the program's icon), each already
// made absolute. The first that names a list the reader can take, whatever
// its name (CheckListFile), goes to OpenEdit and its proposed output to
// SaveEdit; one window makes one list's page. The names before it that could
// not be used, each with the reason, and how many came after it, are told
// in one notice.
void AcceptStartupSources(TMainWindowControls& window, std::span<const std::string> names);

// The settings the page is written with, from the controls as they stand:
// the same page as linkpage writes with the same options, the modern page
// in the language the window speaks.
linkpage::TLinkPageSettings GatherSettings(const TMainWindowControls& window);

// A contact address (Label5's mailto: or Label6's home page) opened with the
// shell; a refusal is reported, naming the address and the reason.
void OpenContact(TMainWindowControls& window, const std::string& address);

// The mail address of Label5 as the shell is given it.
std::string MailtoAddress(std::string_view address);
