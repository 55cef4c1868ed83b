#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <windows.h>

#include "platform_files.h"
#include "system_error_win.h"

namespace testsupport {

std::error_code MissingFolderReason() { return linkpage::ErrorFromWindows(ERROR_PATH_NOT_FOUND); }

std::error_code Portable(const std::error_code& reason) {
  // Reasons of other categories pass unchanged; one of this category becomes the condition it maps
  // to.
  if (reason.category() != linkpage::PortableWindowsErrorCategory()) return reason;
  const std::error_condition portable = reason.default_error_condition();
  return {portable.value(), portable.category()};
}

std::string UseMessagesLanguage(TLanguage /*language*/) {
  return {};
}

void RestoreMessagesLanguage(const std::string& /*setting*/) {}

void SetEnvironment(const std::string& name, const std::string& value) {
  // Both the C library's copy, which getenv reads in this process, and the
  // system's environment block, which the programs started get; an empty
  // value removes the variable from both.
  ::_putenv_s(name.c_str(), value.c_str());
  ::SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
}

const char* const kDevice = "NUL";

std::vector<std::string> OtherNamesOf(const TempDir& dir, const std::string& name) {
  // The whole path is put in capitals, folders included, one byte at a time.
  std::string upper = (dir / name).string();
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // For the folder C:\t\x and a.txt, the last is C:\t\x\.\..\x\a.txt, which leaves the folder and
  // enters it again.
  return {
      upper,
      (dir / name).generic_string(),
      dir.path().string() + "\\.\\..\\" + dir.path().filename().string() + "\\" + name,
  };
}

std::vector<std::error_code> NameTooLongReasons() {
  return {std::make_error_code(std::errc::filename_too_long), std::make_error_code(std::errc::invalid_argument),
          std::make_error_code(std::errc::no_such_file_or_directory)};
}

}  // namespace testsupport
