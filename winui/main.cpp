// Quorrin.exe: the window that turns a list of addresses into a page of links.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "main_form.h"
#include "startup_arguments.h"
#include "system_language.h"
#include "words.h"
#include "wide_text_win.h"

namespace {

// The arguments the program was started with, its own name left out.
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* given = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (given == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(linkpage::Utf8FromWide(given[i]));
  ::LocalFree(given);
  return arguments;
}

// The names of lists the program was started with ("Quorrin.exe LIST",
// "Send to", "Open with", a drop on its icon), made absolute from the
// current folder.
std::vector<std::string> Absolute(const std::vector<std::string>& names) {
  std::vector<std::string> absolute;
  for (const std::string& name : names) {
    const std::wstring wide = linkpage::WideFromUtf8(name);
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written = length == 0 ? 0 : ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    full.resize(written < length ? written : 0);
    absolute.push_back(full.empty() ? name : linkpage::Utf8FromWide(full));
  }
  return absolute;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  try {
    // The window speaks the user's language; the common dialogs already do.
    UseLanguage(SystemLanguage());
    const TStartupArguments startup = ReadStartupArguments(Arguments());
    if (startup.request != TStartupArguments::kWindow) {
      // No console to write to: help and version in a message box.
      const std::string text = startup.request == TStartupArguments::kHelp ? StartupHelpText("Quorrin.exe")
                                                                             : StartupVersionText("Quorrin.exe");
      ShowInformation(linkpage::WideFromUtf8(text));
      return 0;
    }
    TForm1 form;
    AcceptStartupSources(form, Absolute(startup.names));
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
