// What the window's program makes of its command line: the names of lists,
// or a request for its help or its version, which it answers and ends with,
// as every program does (on Windows in a message box, there being no
// console). "--" ends the options: what follows is a name, whatever it is.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TStartupArguments {
  enum TRequest { kWindow, kHelp, kVersion };
  TRequest request = kWindow;
  std::vector<std::string> names;  // for kWindow, as given
};

// `arguments` are the program's, its own name left out.
TStartupArguments ReadStartupArguments(std::span<const std::string> arguments);

// The answers, in the language in use: `program` is the name the program
// was started by.
std::string StartupHelpText(std::string_view program);
std::string StartupVersionText(std::string_view program);
