// What differs between the systems the tests run on, for tests that run on
// both.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "language.h"
#include "test_files.h"

namespace testsupport {

// Makes the system's messages (strerror's) speak `language`, where the
// system takes it from the process (the C library's LC_MESSAGES on POSIX
// systems; Windows is asked for a language each time): the setting it
// replaced, for RestoreMessagesLanguage.
std::string UseMessagesLanguage(TLanguage language);
void RestoreMessagesLanguage(const std::string& setting);

// A reason as every system gives it, for comparing with a table of them: on
// Windows, the portable reason of a Windows code (ERROR_PATH_NOT_FOUND as
// std::errc::no_such_file_or_directory); anywhere else the reason itself.
std::error_code Portable(const std::error_code& reason);

// The reason for a page named in a folder that does not exist, as the
// engine gives it: ENOENT; on Windows, "the path was not found".
std::error_code MissingFolderReason();

// Sets the environment variable `name` of this process, and so of the
// programs it starts.
void SetEnvironment(const std::string& name, const std::string& value);

// A device that opens but is no list: /dev/zero, or NUL on Windows.
extern const char* const kDevice;

// Other names the system gives the file `name` in `dir`, beyond the ones
// every system has (a hard link, a "./../" spelling): a symbolic link on
// POSIX systems; another case, forward slashes and a ".\..\" spelling on
// Windows.
std::vector<std::string> OtherNamesOf(const TempDir& dir, const std::string& name);

// The reasons the system gives for a file name with a part longer than it
// takes: ENAMETOOLONG on POSIX systems; on Windows the name is too long or
// invalid, and Wine, which hands the name to its host, finds no such file.
std::vector<std::error_code> NameTooLongReasons();

// What cannot be read as a list, with the reason each gives, in `dir`: a
// missing file, a folder and a device.
struct TUnreadableSource {
  const char* name;
  std::string path;
  std::error_code reason;
};
std::vector<TUnreadableSource> UnreadableSources(const std::filesystem::path& dir);

}  // namespace testsupport
