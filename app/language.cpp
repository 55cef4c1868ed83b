#include "language.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::vector<std::string> Subtags(std::string_view tag) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') {
      parts.push_back(part);
      part.clear();
      // What follows a locale's "." or "@" (codeset, modifier) is no subtag.
      if (c == '.' || c == '@') return parts;
    } else {
      part += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  parts.push_back(part);
  return parts;
}

std::optional<TLanguage> LanguageOfTag(std::string_view tag) {
  const std::vector<std::string> parts = Subtags(tag);
  if (parts.front() == "en") return TLanguage::kEnglish;
  if (parts.front() != "zh") return std::nullopt;
  // A script says it outright; without one, the region tells.
  for (const std::string& part : parts) {
    if (part == "hant") return TLanguage::kTraditionalChinese;
    if (part == "hans") return TLanguage::kSimplifiedChinese;
  }
  for (const std::string_view region : {"tw", "hk", "mo"}) {
    if (std::ranges::find(parts, region) != parts.end()) return TLanguage::kTraditionalChinese;
  }
  return TLanguage::kSimplifiedChinese;
}

}  // namespace

TLanguage LanguageOfTags(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    if (const std::optional<TLanguage> language = LanguageOfTag(tag)) return *language;
  }
  return TLanguage::kEnglish;
}

std::string_view LanguageName(TLanguage language) {
  switch (language) {
    case TLanguage::kSimplifiedChinese:
      return "zh_CN";
    case TLanguage::kTraditionalChinese:
      return "zh_TW";
    case TLanguage::kEnglish:
      return "en";
  }
  return "en";
}

std::string_view LanguageTag(TLanguage language) {
  switch (language) {
    case TLanguage::kSimplifiedChinese:
      return "zh-CN";
    case TLanguage::kTraditionalChinese:
      return "zh-TW";
    case TLanguage::kEnglish:
      return "en";
  }
  return "en";
}
