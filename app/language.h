// The languages the windows speak, and which of them a user gets from the
// system's list of user-interface languages.
#pragma once

#include <span>
#include <string>
#include <string_view>

// In the order of the catalogues in the word table.
enum class TLanguage : unsigned char {
  kSimplifiedChinese,   // zh_CN
  kTraditionalChinese,  // zh_TW, as Taiwan and Hong Kong write it
  kEnglish,
};
inline constexpr int kLanguageCount = 3;

// The language for the system's user-interface languages, most preferred
// first, as language tags ("zh-Hant-TW", "zh_CN", "en-US"; "_" and "-" alike,
// case ignored). The first tag the windows can speak decides: Chinese with
// the script Hant, or of Taiwan, Hong Kong or Macao, is Traditional; other
// Chinese (Hans, China, Singapore, or no region) Simplified; English English.
// A list with none of them gets English.
TLanguage LanguageOfTags(std::span<const std::string> tags);

// The catalogue's name of a language: "zh_CN", "zh_TW", "en".
std::string_view LanguageName(TLanguage language);

// The language tag of a language, as a page's lang attribute has it:
// "zh-CN", "zh-TW", "en".
std::string_view LanguageTag(TLanguage language);
