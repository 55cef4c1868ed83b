/*
 * Passes arguments and text through byte for byte, taking them as UTF-8 already, and flushes each
 * text at once.
 */
#include <csignal>

#include "console.h"

namespace cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

void PrintText(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

}  // namespace cli
