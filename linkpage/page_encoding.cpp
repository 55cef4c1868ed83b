#include "page_encoding.h"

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

std::string_view TPageTextConverter::Convert(std::string_view line) {
  if (IsAscii(line) || !ConvertAll(line)) return line;
  return converted_;
}

std::string Utf8ToPageText(std::string_view utf8) {
  TPageTextConverter converter;
  return std::string(converter.Convert(utf8));
}

}  // namespace linkpage
