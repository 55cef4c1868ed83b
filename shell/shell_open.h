// Opening a document or an address with the desktop's program for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// The system's own handle of a window (an X11 window id, a Windows HWND);
// 0 when there is no owner, as for the command line.
using TWindowHandle = std::uintptr_t;

// Hands `target` (a file path in UTF-8, or an address such as "mailto:..." or
// "http://...") to the desktop's program for it and returns at once: the
// caller never waits for that program, and no result is reported, since
// nothing useful can be done when nothing opens. An empty target is ignored.
void ShellOpen(TWindowHandle owner, const std::string& target);

using TShellOpener = std::function<void(TWindowHandle owner, const std::string& target)>;

// Puts `opener` in place of the desktop's (tests record what is asked) and
// returns the one it replaces. An empty opener restores the desktop's.
TShellOpener SetShellOpener(TShellOpener opener);

// The desktop's opener itself; one implementation per platform.
void SystemShellOpen(TWindowHandle owner, const std::string& target);

}  // namespace shell
