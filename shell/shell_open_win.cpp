// The Windows shell's "open" verb, in its wide-character form, so that a
// Chinese name reaches it whatever the system's ANSI code page.
#include <windows.h>
#include <shellapi.h>

#include "shell_open.h"
#include "wide_text_win.h"

namespace shell {

void SystemShellOpen(TWindowHandle owner, const std::string& target) {
  if (target.empty()) return;
  const std::wstring wide = linkpage::WideFromUtf8(target);
  // The result is not looked at: nothing useful can be done when nothing opens.
  ::ShellExecuteW(reinterpret_cast<HWND>(owner), L"open", wide.c_str(), nullptr, nullptr,  // NOLINT(performance-no-int-to-ptr)
                  SW_SHOWDEFAULT);
}

}  // namespace shell
