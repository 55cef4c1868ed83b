#include "page_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace linkpage {
bool IsAscii(std::string_view text) {
  // No early exit: the loop stays branch-free, and a whole read block is
  // checked at memory speed.
  const char* p = text.data();
  const std::size_t n = text.size();
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    seen |= word;
  }
  for (; i < n; ++i) seen |= static_cast<unsigned char>(p[i]);
  return (seen & 0x8080808080808080ULL) == 0;
}

bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    int trail = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the first trail byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
      return false;
    }
    if (end - p < trail || *p < low || *p > high) return false;
    for (++p, --trail; trail > 0; ++p, --trail) {
      if ((*p & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

std::string_view TPageTextConverter::Convert(std::string_view line) {
  // ASCII is itself in every encoding here, and the converter is the costly
  // part: only the stretch from the first to the last non-ASCII byte goes
  // through it, the ASCII around it (the scheme and host, mostly) is copied.
  const auto isHigh = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  const auto first = std::find_if(line.begin(), line.end(), isHigh);
  if (first == line.end()) return line;
  const auto start = static_cast<std::size_t>(first - line.begin());
  std::size_t stop = static_cast<std::size_t>(std::find_if(line.rbegin(), line.rend(), isHigh).base() - line.begin());
  if (charset_ == TPageCharset::kUtf8) {
    if (IsValidUtf8(line.substr(start))) return line;
    // A character's later bytes may look like ASCII (GB18030's, and those of
    // the system's double-byte code pages), but never more than one after
    // its last byte above 0x7F.
    stop = std::min(line.size(), stop + 1);
    const std::string_view stretch = line.substr(start, stop - start);
    if (!SystemTextToPage(stretch) && !Gb18030ToUtf8(stretch)) return line;
  } else if (!Utf8ToGb18030(line.substr(start, stop - start))) {
    // The conversion itself refuses what is not UTF-8; such a line may be in
    // the system's code page.
    stop = std::min(line.size(), stop + 1);
    if (!SystemTextToPage(line.substr(start, stop - start))) return line;
  }
  converted_.insert(0, line.substr(0, start));
  converted_.append(line.substr(stop));
  return converted_;
}

std::string Utf8ToPageText(std::string_view utf8, TPageCharset charset) {
  // Typed text is UTF-8 already, which is all a UTF-8 page needs.
  if (charset == TPageCharset::kUtf8) return std::string(utf8);
  TPageTextConverter converter;
  return std::string(converter.Convert(utf8));
}

}  // namespace linkpage
