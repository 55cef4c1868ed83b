// Windows error codes as the reasons the engine reports on every system.
#pragma once

#include <cstdint>
#include <optional>
#include <system_error>

namespace linkpage {

// The reason for a Windows error code. It keeps the code, so that a window
// can tell it in the system's own words, and compares equal to its portable
// counterpart (ERROR_FILE_NOT_FOUND to std::errc::no_such_file_or_directory,
// ERROR_DISK_FULL to no_space_on_device, ERROR_NO_DATA to broken_pipe, ...),
// whose words message() gives, so that the command line reads the same on
// every system. A code with no portable counterpart stays a Windows error,
// with the system's own text.
std::error_code ErrorFromWindows(std::uint32_t code);

// The category of the reasons above that have a portable counterpart.
const std::error_category& WindowsErrorCategory();

// The Windows error code behind a reason: the code kept above, a Windows
// error's own, or for a portable reason the code Windows reports for it
// (std::errc::is_a_directory: ERROR_ACCESS_DENIED, as opening a folder as a
// file gives). Nothing for a reason Windows has no code for.
std::optional<std::uint32_t> WindowsCodeOf(const std::error_code& reason);

}  // namespace linkpage
