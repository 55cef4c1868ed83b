#include "language.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

// A tag's language, script and region, in lower case.
struct TTagParts {
  std::string language;
  std::string script;
  std::string region;
};

bool AllLetters(std::string_view text) {
  for (const char c : text) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

TTagParts PartsOf(std::string_view tag) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') {
      parts.push_back(part);
      part.clear();
      // What follows a locale's "." or "@" (codeset, modifier) is no subtag.
      if (c == '.' || c == '@') break;
    } else {
      part += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  if (!part.empty() || parts.empty()) parts.push_back(part);
  TTagParts found{.language = parts.front(), .script = {}, .region = {}};
  for (std::size_t at = 1; at < parts.size(); ++at) {
    const std::string& each = parts[at];
    if (found.script.empty() && found.region.empty() && each.size() == 4 && AllLetters(each)) {
      found.script = each;
    } else if (found.region.empty() &&
               ((each.size() == 2 && AllLetters(each)) || (each.size() == 3 && AllDigits(each)))) {
      found.region = each;
    }
  }
  return found;
}

// How well a row's tag fits the user's: a script fits best, then a region,
// then the language alone; nothing when one the row names differs.
std::optional<int> Fit(const TTagParts& rowTag, const TTagParts& tag) {
  if (rowTag.language != tag.language) return std::nullopt;
  if (!rowTag.script.empty() && rowTag.script != tag.script) return std::nullopt;
  if (!rowTag.region.empty() && rowTag.region != tag.region) return std::nullopt;
  return (rowTag.script.empty() ? 0 : 2) + (rowTag.region.empty() ? 0 : 1);
}

std::optional<TLanguage> LanguageOfTag(std::string_view tag) {
  const TTagParts parts = PartsOf(tag);
  std::optional<TLanguage> best;
  int bestFit = -1;
  for (int index = 0; index < kLanguageCount; ++index) {
    std::string_view rowTags = kLanguageRows.at(static_cast<std::size_t>(index)).tags;
    while (!rowTags.empty()) {
      const std::size_t space = rowTags.find(' ');
      const std::optional<int> fit = Fit(PartsOf(rowTags.substr(0, space)), parts);
      if (fit && *fit > bestFit) {
        best = static_cast<TLanguage>(index);
        bestFit = *fit;
      }
      rowTags = space == std::string_view::npos ? std::string_view() : rowTags.substr(space + 1);
    }
  }
  return best;
}

}  // namespace

const TLanguageRow& RowOf(TLanguage language) {
  return kLanguageRows.at(static_cast<std::size_t>(language));
}

TLanguage LanguageOfTags(std::span<const std::string> tags) {
  for (const std::string& tag : tags) {
    // A tag in another language is passed over: "fr", "zh_TW" gives Traditional.
    if (const std::optional<TLanguage> language = LanguageOfTag(tag)) return *language;
  }
  return TLanguage::kEnglish;
}

std::string_view LanguageName(TLanguage language) {
  return RowOf(language).catalogue;
}

std::string_view LanguageTag(TLanguage language) {
  return RowOf(language).tag;
}
