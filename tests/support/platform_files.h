// What differs between the systems the tests run on, for tests that run on
// both.
#pragma once

#include <string>
#include <vector>

#include "test_files.h"

namespace testsupport {

// A device that opens but is no list: /dev/zero, or NUL on Windows.
extern const char* const kDevice;

// Other names the system gives the file `name` in `dir`, beyond the ones
// every system has (a hard link, a "./../" spelling): a symbolic link on
// POSIX systems; another case, forward slashes and a ".\..\" spelling on
// Windows.
std::vector<std::string> OtherNamesOf(const TempDir& dir, const std::string& name);

}  // namespace testsupport
