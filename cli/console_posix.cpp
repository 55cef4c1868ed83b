#include "console.h"
#include "unfinished_pages.h"

namespace cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

// The program's own SIGPIPE is left to the write it fails; an interrupt
// removes the unfinished page first.
void PrepareStandardStreams() { linkpage::RemoveUnfinishedPagesWhenInterrupted(); }

void PrintText(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

}  // namespace cli
