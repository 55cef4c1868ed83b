// Runs a program the way a user's shell would, without a shell in between.
#pragma once

#include <string>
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

}  // namespace testsupport
