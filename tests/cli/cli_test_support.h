// Runs the built linkpage program with the given arguments.
#pragma once

#include <string>
#include <vector>

#include "run_process.h"

inline testsupport::ProcessResult Linkpage(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), LINKPAGE_PROGRAM);
  return testsupport::RunProcess(args, input);
}
