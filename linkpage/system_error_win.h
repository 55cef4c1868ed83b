// Windows error codes as the reasons the engine reports on every system.
#pragma once

#include <cstdint>
#include <optional>
#include <system_error>

namespace linkpage {

// The portable reason for a Windows error code (ERROR_FILE_NOT_FOUND gives
// "No such file or directory", ERROR_DISK_FULL "No space left on device",
// ERROR_NO_DATA "Broken pipe", ...), so that messages read the same on every
// system. A code with no portable counterpart stays a Windows error, with
// the system's own text.
std::error_code ErrorFromWindows(std::uint32_t code);

// The Windows error code behind a reason, so that a window can tell it in
// the system's own words: a Windows error's own code, or for a portable
// reason the code Windows reports for it most often (no_such_file_or_directory:
// ERROR_FILE_NOT_FOUND; device_or_resource_busy: ERROR_SHARING_VIOLATION;
// is_a_directory: ERROR_ACCESS_DENIED, as opening a folder as a file gives).
// Nothing for a reason Windows has no code for.
std::optional<std::uint32_t> WindowsCodeOf(const std::error_code& reason);

}  // namespace linkpage
