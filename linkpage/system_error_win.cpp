#include "system_error_win.h"

#include <windows.h>

namespace linkpage {
namespace {

struct TMapping {
  DWORD code;
  std::errc reason;
};

// The first code of each reason is the one Windows reports for it most
// often, which WindowsCodeOf gives back.
constexpr TMapping kMappings[] = {
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
    {ERROR_INVALID_NAME, std::errc::invalid_argument},
    {ERROR_BAD_PATHNAME, std::errc::invalid_argument},
    {ERROR_DIRECTORY, std::errc::not_a_directory},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_ACCESS_DENIED, std::errc::is_a_directory},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_PIPE_BUSY, std::errc::device_or_resource_busy},
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe},
    {ERROR_NO_DATA, std::errc::broken_pipe},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_OUTOFMEMORY, std::errc::not_enough_memory},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_READ_FAULT, std::errc::io_error},
    {ERROR_WRITE_FAULT, std::errc::io_error},
    {ERROR_CRC, std::errc::io_error},
    {ERROR_NOT_READY, std::errc::io_error},
};

const TMapping* MappingOf(DWORD code) {
  for (const TMapping& mapping : kMappings) {
    if (mapping.code == code) return &mapping;
  }
  return nullptr;
}

}  // namespace

std::error_code ErrorFromWindows(std::uint32_t code) {
  if (const TMapping* mapping = MappingOf(code)) return std::make_error_code(mapping->reason);
  return {static_cast<int>(code), std::system_category()};
}

std::optional<std::uint32_t> WindowsCodeOf(const std::error_code& reason) {
  if (reason.category() == std::system_category()) {
    return static_cast<std::uint32_t>(reason.value());
  }
  if (reason.category() == std::generic_category()) {
    for (const TMapping& mapping : kMappings) {
      if (static_cast<int>(mapping.reason) == reason.value()) return mapping.code;
    }
  }
  return std::nullopt;
}

}  // namespace linkpage
