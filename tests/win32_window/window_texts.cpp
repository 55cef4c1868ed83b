// window_texts.exe CAPTION SECONDS: waits up to SECONDS for the top-level
// window captioned CAPTION and prints, as UTF-8, each control of its form by
// name with its window text ("Label1=源文件"), then "AboutBox=" and the
// instructions window's caption: what a user of the running program reads.
// window_texts.exe --message CAPTION SECONDS: the same for a message box:
// prints its text, then presses its OK button.
// window_texts.exe --dialog CAPTION SECONDS: the same for any dialog box:
// prints each of its controls' texts, a line each, then presses Cancel.
// Exit status 1 when no such window showed in time.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "control_ids.h"
#include "wide_text_win.h"

namespace {

// Asked of the control itself: GetWindowText gives another program's edit
// fields as empty.
std::string TextOf(HWND window) {
  wchar_t text[4096] = {};
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
  return linkpage::Utf8FromWide(text);
}

}  // namespace

// The top-level window of `windowClass` (any, when null) captioned
// `caption`, waited for up to `seconds`.
HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* caption, int seconds) {
  HWND found = nullptr;
  for (int waited = 0; found == nullptr && waited < seconds * 10; ++waited) {
    found = ::FindWindowW(windowClass, caption);
    if (found == nullptr) ::Sleep(100);
  }
  return found;
}

int wmain(int argc, wchar_t** argv) {
  if (argc == 4 && std::wstring(argv[1]) == L"--message") {
    // The system's message box: a dialog whose text is control 0xFFFF.
    const HWND box = WaitForWindow(L"#32770", argv[2], std::wcstol(argv[3], nullptr, 10));
    if (box == nullptr) return 1;
    ::Sleep(500);
    std::printf("%s\n", TextOf(::GetDlgItem(box, 0xFFFF)).c_str());
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return 0;
  }
  if (argc == 4 && std::wstring(argv[1]) == L"--dialog") {
    const HWND box = WaitForWindow(L"#32770", argv[2], std::wcstol(argv[3], nullptr, 10));
    if (box == nullptr) return 1;
    ::Sleep(500);
    for (HWND control = ::GetWindow(box, GW_CHILD); control != nullptr; control = ::GetWindow(control, GW_HWNDNEXT)) {
      std::printf("%s\n", TextOf(control).c_str());
    }
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
  }
  if (argc != 3) return 2;
  const HWND form = WaitForWindow(nullptr, argv[1], std::wcstol(argv[2], nullptr, 10));
  if (form == nullptr) return 1;
  // Let the window finish its start-up before it is read.
  ::Sleep(500);
  for (const auto& [name, id] : kControlIds) {
    std::printf("%.*s=%s\n", static_cast<int>(name.size()), name.data(), TextOf(::GetDlgItem(form, id)).c_str());
  }
  // The instructions window is created hidden with the main window, owned by it.
  DWORD process = 0;
  ::GetWindowThreadProcessId(form, &process);
  struct TSearch {
    HWND owner;
    HWND found;
  } search{form, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<TSearch*>(data);  // NOLINT(performance-no-int-to-ptr)
        if (::GetWindow(window, GW_OWNER) != s->owner) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  std::printf("AboutBox=%s\n", search.found != nullptr ? TextOf(search.found).c_str() : "");
  return 0;
}
