// Windows error codes as the reasons the engine reports on every system.
#pragma once

#include <cstdint>
#include <optional>
#include <system_error>

namespace linkpage {

// The reason for a Windows error code, as the engine reports it on every
// system. A code with a portable counterpart keeps its Windows code, but
// reads and compares as the portable reason (ERROR_PATH_NOT_FOUND: its
// message is "No such file or directory" and it equals
// std::errc::no_such_file_or_directory), so that messages read the same on
// every system while a window can still tell the exact reason in Windows'
// own words. A code with no portable counterpart stays a Windows error,
// with the system's own text.
std::error_code ErrorFromWindows(std::uint32_t code);

// The category of the reasons with a portable counterpart.
const std::error_category& PortableWindowsErrorCategory();

// The Windows error code behind a reason, so that a window can tell it in
// the system's own words: a Windows reason's own code, or for a portable
// reason the code Windows reports for it most often (no_such_file_or_directory:
// ERROR_FILE_NOT_FOUND; device_or_resource_busy: ERROR_SHARING_VIOLATION;
// is_a_directory: ERROR_ACCESS_DENIED, as opening a folder as a file gives).
// Nothing for a reason Windows has no code for.
std::optional<std::uint32_t> WindowsCodeOf(const std::error_code& reason);

}  // namespace linkpage
