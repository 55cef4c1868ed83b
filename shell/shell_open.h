// Opening a document or an address with the desktop's program for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

namespace shell {

// The system's own handle of a window (an X11 window id, a Windows HWND);
// 0 when there is no owner, as for the command line.
using TWindowHandle = std::uintptr_t;

// Why the desktop would not take a target, where the system's error codes
// have no word for it.
enum class TOpenError {
  kNoOpener = 1,   // the desktop's opener (xdg-open) is not there to start
  kNoAssociation,  // no program is associated with the target
  kPathTooLong,    // a file's path is longer than the program that opens it takes
};
const std::error_category& OpenErrorCategory();
std::error_code make_error_code(TOpenError error);

// Hands `target` (a file path in UTF-8, or an address such as "mailto:..." or
// "http://...") to the desktop's program for it and returns at once: the
// caller never waits for that program. The result says why the desktop
// refused the target (no program for it, a name the shell cannot take, an
// opener that cannot be started); it is empty when the target was handed
// over, which does not promise that the program will show it. An empty
// target is ignored.
std::error_code ShellOpen(TWindowHandle owner, const std::string& target);

using TShellOpener = std::function<std::error_code(TWindowHandle owner, const std::string& target)>;

// Puts `opener` in place of the desktop's (tests record what is asked) and
// returns the one it replaces. An empty opener restores the desktop's.
TShellOpener SetShellOpener(TShellOpener opener);

// The desktop's opener itself; one implementation per platform.
std::error_code SystemShellOpen(TWindowHandle owner, const std::string& target);

}  // namespace shell

template <>
struct std::is_error_code_enum<shell::TOpenError> : std::true_type {};
