/*
 * Turns Windows error codes into std::error_code values that read and compare as portable reasons,
 * and turns reasons back into Windows codes. One table, kMappings, serves both directions: it is
 * searched by code for ErrorFromWindows and for the category's text and comparison, and by reason
 * for WindowsCodeOf. Both searches stop at the first match, so the order of the rows decides the
 * result where a code or a reason appears twice.
 */
#include "system_error_win.h"

#include <windows.h>

#include <string>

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

// Gives the first row with this code, or null when the table has none. ERROR_ACCESS_DENIED has two
// rows: the first makes it permission_denied here, while its is_a_directory row is reached only by
// the search by reason in WindowsCodeOf.
const TMapping* MappingOf(DWORD code) {
  for (const TMapping& mapping : kMappings) {
    if (mapping.code == code) return &mapping;
  }
  return nullptr;
}

// A Windows code that reads and compares as its portable reason.
class TPortableWindowsErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "portable windows"; }
  std::string message(int value) const override {
    const TMapping* mapping = MappingOf(static_cast<DWORD>(value));
    return mapping != nullptr ? std::generic_category().message(static_cast<int>(mapping->reason))
                              : std::system_category().message(value);
  }
  // Comparing an error with a std::errc ends up here, so ERROR_PATH_NOT_FOUND equals
  // no_such_file_or_directory although the error's value stays the Windows code.
  std::error_condition default_error_condition(int value) const noexcept override {
    const TMapping* mapping = MappingOf(static_cast<DWORD>(value));
    return mapping != nullptr ? std::error_condition(mapping->reason)
                              : std::system_category().default_error_condition(value);
  }
};

}  // namespace

const std::error_category& PortableWindowsErrorCategory() {
  // Categories compare by address, so the errors made here must all refer to this one object.
  static const TPortableWindowsErrorCategory category;
  return category;
}

std::error_code ErrorFromWindows(std::uint32_t code) {
  if (MappingOf(code) != nullptr) return {static_cast<int>(code), PortableWindowsErrorCategory()};
  return {static_cast<int>(code), std::system_category()};
}

std::optional<std::uint32_t> WindowsCodeOf(const std::error_code& reason) {
  // The value is already a Windows code in both categories. A default-constructed error_code has
  // the system category and value 0, so it gives 0, not nullopt.
  if (reason.category() == std::system_category() || reason.category() == PortableWindowsErrorCategory()) {
    return static_cast<std::uint32_t>(reason.value());
  }
  if (reason.category() == std::generic_category()) {
    // Rows that share a reason are settled by order: no_space_on_device gives ERROR_DISK_FULL, as
    // ERROR_HANDLE_DISK_FULL stands below it.
    for (const TMapping& mapping : kMappings) {
      if (static_cast<int>(mapping.reason) == reason.value()) return mapping.code;
    }
  }
  return std::nullopt;
}

}  // namespace linkpage
