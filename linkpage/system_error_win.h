// Windows error codes as the reasons the engine reports on every system.
#pragma once

#include <cstdint>
#include <system_error>

namespace linkpage {

// The portable reason for a Windows error code (ERROR_FILE_NOT_FOUND gives
// "No such file or directory", ERROR_DISK_FULL "No space left on device",
// ERROR_NO_DATA "Broken pipe", ...), so that messages read the same on every
// system. A code with no portable counterpart stays a Windows error, with
// the system's own text.
std::error_code ErrorFromWindows(std::uint32_t code);

}  // namespace linkpage
