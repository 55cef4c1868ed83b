// The languages the windows speak, and which of them a user gets from the
// system's list of user-interface languages. The build makes the list from
// the catalogues in po/ (app/make_word_table.py): a value of TLanguage and a
// row each, English last.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "language_list.h"

// What a language needs besides its words, from its catalogue's header.
struct TLanguageRow {
  // The catalogue's name: "zh_CN", "zh_TW", "en".
  std::string_view catalogue;
  // Its language tag, as a page's lang attribute has it: "zh-CN", "ja", "en".
  std::string_view tag;
  // The language tags that choose it, by spaces: "zh-Hant zh-TW zh-HK zh-MO".
  std::string_view tags;
  // Its POSIX locale: "zh_TW.UTF-8".
  std::string_view posixLocale;
  // Its Windows locale name, in which the system tells its messages: "zh-TW".
  std::string_view windowsLocale;
  // Whether the font dialogs list the Chinese named sizes.
  bool chineseNamedSizes;
};

// In the order of TLanguage.
extern const std::array<TLanguageRow, kLanguageCount> kLanguageRows;

const TLanguageRow& RowOf(TLanguage language);

// The language for the system's user-interface languages, most preferred
// first, as language tags ("zh-Hant-TW", "zh_CN", "en-US"; "_" and "-" alike,
// case ignored). The first tag the windows can speak decides, by the tags of
// the languages' rows: one that names its script ("zh-Hant") before one that
// names its region ("zh-TW"), before one that names only the language ("zh").
// A list with none of them gets English.
TLanguage LanguageOfTags(std::span<const std::string> tags);

// The catalogue's name of a language: "zh_CN", "zh_TW", "en".
std::string_view LanguageName(TLanguage language);

// The language tag of a language, as a page's lang attribute has it:
// "zh-CN", "zh-TW", "en".
std::string_view LanguageTag(TLanguage language);
