/*
 * Sorts the command line into names or one request, and composes the texts that answer a request.
 */
#include "startup_arguments.h"

#include "words.h"

TStartupArguments ReadStartupArguments(std::span<const std::string> arguments) {
  TStartupArguments read;
  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      // The first request met ends the reading: names gathered so far are dropped.
      return {TStartupArguments::kHelp, {}};
    } else if (options && argument == "--version") {
      return {TStartupArguments::kVersion, {}};
    } else {
      // An unknown option such as "-x" is kept as a name too.
      read.names.push_back(argument);
    }
  }
  return read;
}

std::string StartupHelpText(std::string_view program) {
  return Filled(Word(TWord::kStartupHelp), {program});
}

std::string StartupVersionText(std::string_view program) {
  return std::string(program) + " " + QUORRIN_VERSION;
}
