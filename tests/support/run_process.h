// Runs a program the way a user's shell would, without a shell in between.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int exitCode = -1;  // -1 when killed by a signal
  int signal = 0;
  std::string out;
  std::string err;
};

// Runs argv[0] (searched in PATH when it has no slash) with `input` as
// standard input; standard output and error are collected.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = {});

// Text for a person (help, version, messages) as our command line writes it
// to a file or a pipe: on Linux as it is; on Windows in the console's code
// page (the OEM code page when there is no console), with CR LF line ends.
std::string WrittenForAPerson(std::string_view utf8);

}  // namespace testsupport
