#include "source_rule.h"

#include <algorithm>
#include <filesystem>

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::filesystem::path PathOf(std::string_view utf8) {
  return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace

bool IsSourceName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::size_t separator = name.find_last_of("\\/:");
  if (separator != std::string_view::npos && separator > dot) return false;
  const std::string_view extension = name.substr(dot);
  constexpr std::string_view kTxt = ".txt";
  return std::ranges::equal(extension, kTxt, [](char a, char b) { return AsciiLower(a) == b; });
}

std::string ProposedOutputName(std::string_view source) {
  return std::string(source) + ".html";
}

std::string TypedName(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string(text);
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (trimmed.size() < 2 || trimmed.front() != '"' || trimmed.back() != '"') return std::string(text);
  return std::string(trimmed.substr(1, trimmed.size() - 2));
}

std::string OutputBesideSource(std::string_view source, std::string_view output) {
  const std::filesystem::path page = PathOf(output);
  const std::filesystem::path folder = PathOf(source).parent_path();
  if (output.empty() || page.is_absolute() || folder.empty()) return std::string(output);
  return Utf8Of(folder / page);
}
