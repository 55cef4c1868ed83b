#include <cstdlib>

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

std::vector<std::string> UserLanguageTags() {
  std::vector<std::string> tags;
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = std::getenv(name);
    if (locale != nullptr && *locale != '\0') break;
  }
  // LANGUAGE counts only where a locale other than C is set, as gettext has it.
  const std::string_view chosen = locale == nullptr ? "" : locale;
  if (!chosen.empty() && chosen != "C" && chosen != "POSIX" && !chosen.starts_with("C.")) {
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
      std::string_view rest = list;
      while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (colon != 0) tags.emplace_back(rest.substr(0, colon));
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
      }
    }
    tags.emplace_back(chosen);
  }
  return tags;
}

}  // namespace cli
