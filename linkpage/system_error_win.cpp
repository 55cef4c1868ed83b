#include "system_error_win.h"

#include <windows.h>

namespace linkpage {

std::error_code ErrorFromWindows(std::uint32_t code) {
  using std::errc;
  struct TMapping {
    DWORD code;
    errc reason;
  };
  static constexpr TMapping kMappings[] = {
      {ERROR_FILE_NOT_FOUND, errc::no_such_file_or_directory},
      {ERROR_PATH_NOT_FOUND, errc::no_such_file_or_directory},
      {ERROR_INVALID_DRIVE, errc::no_such_file_or_directory},
      {ERROR_BAD_NETPATH, errc::no_such_file_or_directory},
      {ERROR_BAD_NET_NAME, errc::no_such_file_or_directory},
      {ERROR_INVALID_NAME, errc::invalid_argument},
      {ERROR_BAD_PATHNAME, errc::invalid_argument},
      {ERROR_DIRECTORY, errc::not_a_directory},
      {ERROR_FILENAME_EXCED_RANGE, errc::filename_too_long},
      {ERROR_ACCESS_DENIED, errc::permission_denied},
      {ERROR_WRITE_PROTECT, errc::read_only_file_system},
      {ERROR_SHARING_VIOLATION, errc::device_or_resource_busy},
      {ERROR_LOCK_VIOLATION, errc::device_or_resource_busy},
      {ERROR_PIPE_BUSY, errc::device_or_resource_busy},
      {ERROR_DISK_FULL, errc::no_space_on_device},
      {ERROR_HANDLE_DISK_FULL, errc::no_space_on_device},
      {ERROR_BROKEN_PIPE, errc::broken_pipe},
      {ERROR_NO_DATA, errc::broken_pipe},
      {ERROR_INVALID_HANDLE, errc::bad_file_descriptor},
      {ERROR_NOT_ENOUGH_MEMORY, errc::not_enough_memory},
      {ERROR_OUTOFMEMORY, errc::not_enough_memory},
      {ERROR_FILE_EXISTS, errc::file_exists},
      {ERROR_ALREADY_EXISTS, errc::file_exists},
      {ERROR_READ_FAULT, errc::io_error},
      {ERROR_WRITE_FAULT, errc::io_error},
      {ERROR_CRC, errc::io_error},
      {ERROR_NOT_READY, errc::io_error},
  };
  for (const TMapping& mapping : kMappings) {
    if (mapping.code == code) return std::make_error_code(mapping.reason);
  }
  return {static_cast<int>(code), std::system_category()};
}

}  // namespace linkpage
