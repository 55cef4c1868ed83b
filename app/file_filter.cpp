/*
 * Cuts a filter string at the bars, takes the pieces in pairs and cuts each second piece at
 * semicolons. The helpers return views into the caller's text; descriptions and patterns are
 * copied into the result.
 */
#include "file_filter.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A text without the separator gives one piece, and a trailing separator gives an empty last one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::vector<TFileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<TFileFilter> filters;
  const std::vector<std::string_view> parts = Split(filter, '|');
  // "a|*.a|b" splits into three pieces, so only the pair at 0 is taken and the lone "b" is left
  // out.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    TFileFilter entry{std::string(parts[i]), {}};
    for (const std::string_view pattern : Split(parts[i + 1], ';')) {
      const std::string_view trimmed = Trimmed(pattern);
      if (!trimmed.empty() && std::ranges::find(entry.patterns, trimmed) == entry.patterns.end()) {
        entry.patterns.emplace_back(trimmed);
      }
    }
    filters.push_back(std::move(entry));
  }
  return filters;
}
