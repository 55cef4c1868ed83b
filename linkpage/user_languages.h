// The user's languages as the system keeps them, and the modern page's
// language for that user where none is given (kDefaultLanguage is the
// settings' own, link_page_settings.h). The windows choose their words from
// the same list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace linkpage {

// The user's languages for programs' words, most preferred first, as
// language or locale tags ("zh_TW.UTF-8", "en-US"): on Linux from LANGUAGE,
// then the first of LC_ALL, LC_MESSAGES and LANG that is set; on Windows the
// user's preferred user-interface languages (GetUserPreferredUILanguages),
// or the user's default one (GetUserDefaultUILanguage) where the list is not
// to be had.
std::vector<std::string> UserLanguageTags();

// The language a modern page speaks to a user of `tags` (UserLanguageTags()),
// as its lang attribute has it: the first tag in Chinese or English decides,
// "zh-TW" for Chinese with the script Hant, or without a script of Taiwan,
// Hong Kong or Macao, "zh-CN" for other Chinese, "en" for English; "en" when
// none is either.
std::string_view PageLanguageOfTags(std::span<const std::string> tags);

}  // namespace linkpage
