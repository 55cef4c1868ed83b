#include "help_formatter.h"

namespace cli {
namespace {

// Wide enough for "--charset gb2312|utf-8" beside its description; longer
// option names put their description on the next line.
constexpr std::size_t kNameColumnWidth = 26;

// The code point of the UTF-8 sequence that starts with `lead`, and its
// length; a byte that starts no sequence stands for itself.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (at + length > text.size()) length = 1;
  if (length == 1) return lead;
  char32_t code = lead & (0x3Fu >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
  return code;
}

// East Asian wide characters: Hangul Jamo, then CJK from the radicals to
// Hangul syllables, compatibility ideographs and forms, full-width forms,
// and the ideographs beyond the basic plane.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
    width += IsWide(CodePointAt(utf8, at, length)) ? 2 : 1;
  }
  return width;
}

std::vector<std::string> WrapAtSpaces(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t lineWidth = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (word.empty()) continue;
    const std::size_t wordWidth = DisplayWidth(word);
    if (lines.empty() || lineWidth + 1 + wordWidth > width) {
      lines.emplace_back(word);
      lineWidth = wordWidth;
    } else {
      lines.back().append(" ").append(word);
      lineWidth += 1 + wordWidth;
    }
  }
  return lines;
}

THelpFormatter::THelpFormatter() { column_width(kNameColumnWidth); }

std::string THelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
  std::string entry = "  " + make_option_name(option, isPositional) + make_option_opts(option);
  const std::vector<std::string> lines = WrapAtSpaces(make_option_desc(option), kHelpWidth - kNameColumnWidth);
  const std::string indent(kNameColumnWidth, ' ');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 0 && entry.size() < kNameColumnWidth) {
      entry.append(kNameColumnWidth - entry.size(), ' ');
    } else {
      entry.append("\n").append(indent);
    }
    entry += lines[i];
  }
  return entry + "\n";
}

std::string THelpFormatter::make_description(const CLI::App* app) const {
  std::string description;
  for (const std::string& line : WrapAtSpaces(app->get_description(), kHelpWidth)) description += line + "\n";
  return description;
}

}  // namespace cli
