#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform_files.h"

namespace testsupport {

std::string UseMessagesLanguage(TLanguage language) {
  const char* before = std::setlocale(LC_MESSAGES, nullptr);
  std::string setting = before != nullptr ? before : "C";
  std::setlocale(LC_MESSAGES, std::string(RowOf(language).posixLocale).c_str());
  // Messages come in the characters of LC_CTYPE's encoding: UTF-8, as a
  // program started in any of these locales has it.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return setting;
}

void RestoreMessagesLanguage(const std::string& setting) {
  std::setlocale(LC_MESSAGES, setting.c_str());
}

std::error_code Portable(const std::error_code& reason) { return reason; }

std::error_code MissingFolderReason() { return std::make_error_code(std::errc::no_such_file_or_directory); }

void SetEnvironment(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);  // NOLINT(concurrency-mt-unsafe): before any program is started
}

const char* const kDevice = "/dev/zero";

std::vector<std::string> OtherNamesOf(const TempDir& dir, const std::string& name) {
  // Throws if the link is already there, so each name can be asked for once per folder.
  std::filesystem::create_symlink(dir / name, dir / (name + ".symlink"));
  return {(dir / (name + ".symlink")).string()};
}

std::vector<std::error_code> NameTooLongReasons() {
  return {std::make_error_code(std::errc::filename_too_long)};
}

}  // namespace testsupport
