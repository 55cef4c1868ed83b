/*
 * Judges a name by its text alone, without looking at the disk.
 */
#include "source_rule.h"

bool IsSourceName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::size_t separator = name.find_last_of("\\/:");
  // In "a.b/list" the last dot belongs to the folder, so the file has no extension.
  if (separator != std::string_view::npos && separator > dot) return false;
  const std::string_view extension = name.substr(dot);
  return extension == ".txt" || extension == ".TXT";
}

std::string ProposedOutputName(std::string_view source) {
  return std::string(source) + ".html";
}
