// Runs the built linkpage program with the given arguments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run_process.h"

inline testsupport::ProcessResult Linkpage(std::vector<std::string> args, const std::string& input = {}) {
  args.insert(args.begin(), LINKPAGE_PROGRAM);
  return testsupport::RunProcess(args, input);
}

// A list whose page is far longer than a pipe holds, so that a reader that
// leaves early leaves before the program is done.
inline std::string LongerThanAPipeHolds() {
  std::string list;
  for (int i = 0; i < 20000; ++i) list += "http://example.com/page/" + std::to_string(i) + "\n";
  return list;
}

// The columns one line of text for a person, as linkpage writes it
// (testsupport::WrittenForAPerson), takes on the system's terminal or
// console. Defined in cli_posix_test.cpp and cli_win_test.cpp.
std::size_t ColumnsOf(std::string_view writtenLine);
