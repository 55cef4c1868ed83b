// The Windows shell's "open" verb.
#include <windows.h>
#include <shellapi.h>

#include "shell_open.h"

namespace shell {

void SystemShellOpen(TWindowHandle owner, const std::string& target) {
  if (target.empty()) return;
  // The result is not looked at: nothing useful can be done when nothing opens.
  ::ShellExecuteA(reinterpret_cast<HWND>(owner), "open", target.c_str(), nullptr, nullptr,
                  SW_SHOWDEFAULT);
}

}  // namespace shell
