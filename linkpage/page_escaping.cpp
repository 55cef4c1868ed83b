#include "page_escaping.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace linkpage {

// Where the first of & < > " is in `text`, or npos. Most lines hold none, and
// this look is all the escaping costs them, so it goes a word at a time: '"'
// and '&' differ only in bit 2, '<' and '>' only in bit 1, so two comparisons
// find all four. The lowest zero byte that the classic test marks is exact.
std::size_t FindSpecial(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  const char* const data = text.data();
  std::size_t at = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + 8 <= text.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + at, sizeof word);
      const std::uint64_t found =
          zeroBytes((word | 0x04 * kOnes) ^ (0x26 * kOnes)) | zeroBytes((word | 0x02 * kOnes) ^ (0x3E * kOnes));
      if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  for (; at < text.size(); ++at) {
    const char c = data[at];
    if (c == '&' || c == '<' || c == '>' || c == '"') return at;
  }
  return std::string_view::npos;
}

// `text` with & < > written as entity references, and '"' too when `quote`;
// true when it held any of the four.
bool AppendEscaped(std::string& out, std::string_view text, bool quote) {
  std::size_t run = 0;  // start of the bytes not yet appended
  bool found = false;
  for (std::size_t at = FindSpecial(text); at != std::string_view::npos; at = FindSpecial(text, at + 1)) {
    found = true;
    std::string_view entity;
    switch (text[at]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      default:
        if (!quote) continue;
        entity = "&quot;";
        break;
    }
    out.append(text.substr(run, at - run)).append(entity);
    run = at + 1;
  }
  out.append(text.substr(run));
  return found;
}

}  // namespace linkpage
