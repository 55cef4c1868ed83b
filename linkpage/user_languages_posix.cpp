#include <cstdlib>

#include "user_languages.h"

namespace linkpage {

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

}  // namespace linkpage
