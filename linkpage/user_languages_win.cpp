#include <windows.h>

#include "user_languages.h"
#include "wide_text_win.h"

namespace linkpage {

std::vector<std::string> UserLanguageTags() {
  std::vector<std::string> tags;
  ULONG count = 0;
  ULONG length = 0;
  if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) && length > 0) {
    std::wstring names(length, L'\0');
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) {
      // Names each ended by a zero, the list by one more.
      for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        tags.push_back(Utf8FromWide(names.substr(at, end - at)));
        at = end + 1;
      }
    }
  }
  if (tags.empty()) {
    std::wstring name(LOCALE_NAME_MAX_LENGTH, L'\0');
    const int written = ::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), name.data(),
                                           static_cast<int>(name.size()), 0);
    if (written > 1) tags.push_back(Utf8FromWide(name.substr(0, static_cast<std::size_t>(written) - 1)));
  }
  return tags;
}

}  // namespace linkpage
