// Quorrin.exe: the window that turns a list of addresses into a page of links.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "main_form.h"
#include "system_language.h"
#include "words.h"
#include "wide_text_win.h"

namespace {

// The names the program was started with ("Quorrin.exe LIST", "Send to",
// "Open with", a drop on its icon), made absolute from the current folder.
std::vector<std::string> StartupNames() {
  std::vector<std::string> names;
  int count = 0;
  LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (arguments == nullptr) return names;
  for (int i = 1; i < count; ++i) {
    const DWORD length = ::GetFullPathNameW(arguments[i], 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written = length == 0 ? 0 : ::GetFullPathNameW(arguments[i], length, full.data(), nullptr);
    full.resize(written < length ? written : 0);
    names.push_back(linkpage::Utf8FromWide(full.empty() ? std::wstring(arguments[i]) : full));
  }
  ::LocalFree(arguments);
  return names;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  try {
    // The window speaks the user's language; the common dialogs already do.
    UseLanguage(SystemLanguage());
    TForm1 form;
    AcceptStartupSources(form, StartupNames());
    ::ShowWindow(form.Handle(), show);
    // The program ends when the main window closes.
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (form.IsDialogMessage(message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  } catch (const std::exception& error) {
    ShowException(nullptr, error.what());
  } catch (...) {
    ShowException(nullptr, {});
  }
  return 1;
}
