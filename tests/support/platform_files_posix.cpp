#include <filesystem>

#include "platform_files.h"

namespace testsupport {

const char* const kDevice = "/dev/zero";

std::vector<std::string> OtherNamesOf(const TempDir& dir, const std::string& name) {
  std::filesystem::create_symlink(dir / name, dir / (name + ".symlink"));
  return {(dir / (name + ".symlink")).string()};
}

std::vector<std::error_code> NameTooLongReasons() {
  return {std::make_error_code(std::errc::filename_too_long)};
}

}  // namespace testsupport
