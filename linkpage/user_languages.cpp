#include "user_languages.h"

namespace linkpage {
namespace {

// A tag's subtags in lower case, up to a locale's codeset or modifier.
std::vector<std::string> SubtagsOf(std::string_view tag) {
  std::vector<std::string> subtags(1);
  for (const char c : tag) {
    if (c == '.' || c == '@') break;
    if (c == '-' || c == '_') {
      subtags.emplace_back();
    } else {
      subtags.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  return subtags;
}

bool AllOf(std::string_view text, char first, char last) {
  for (const char c : text) {
    if (c < first || c > last) return false;
  }
  return true;
}

// Chinese by its script where the tag names one (before its region), else
// by its region.
bool IsTraditional(const std::vector<std::string>& subtags) {
  std::string_view script;
  std::string_view region;
  for (std::size_t at = 1; at < subtags.size(); ++at) {
    const std::string& each = subtags[at];
    if (script.empty() && region.empty() && each.size() == 4 && AllOf(each, 'a', 'z')) {
      script = each;
    } else if (region.empty() &&
               ((each.size() == 2 && AllOf(each, 'a', 'z')) || (each.size() == 3 && AllOf(each, '0', '9')))) {
      region = each;
    }
  }
  if (script == "hant" || script == "hans") return script == "hant";
  return region == "tw" || region == "hk" || region == "mo";
}

}  // namespace

std::string_view PageLanguageOfTags(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    const std::vector<std::string> subtags = SubtagsOf(tag);
    if (subtags.front() == "en") return "en";
    if (subtags.front() == "zh") return IsTraditional(subtags) ? "zh-TW" : "zh-CN";
  }
  return "en";
}

}  // namespace linkpage
